#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include <optional>

class LinkLabel;
class QLabel;

// The Welcome tab: the maker's banner picture above the news text. What it shows comes from the
// window's Welcome loading; clicks on the banner and on links in the news are reported.
class WelcomePage : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomePage(QWidget *parent = nullptr);

    QList<QWidget *> focusChain() const;

    void setNews(const QString &html);
    // The news could not be fetched: says so, that the rest works offline, and offers "Try again".
    void showFetchFailed();
    // "Try again" was chosen: the page says the news is on its way.
    void showFetching();
    void hideBanner();
    // A null image clears the picture; `height` (the record's) sets the banner's height.
    void showBanner(const QImage &image, std::optional<int> height);

signals:
    void bannerClicked();
    void linkActivated(const QString &link);
    // The user chose "Try again" after a failed fetch.
    void retryRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_banner = nullptr;
    QWidget *m_panel = nullptr;
    QLabel *m_news = nullptr;
    // "Try again" under the news text, shown only after a failed fetch.
    LinkLabel *m_retryLink = nullptr;
};
