#pragma once

#include <QValidator>

// A page title is one line, and the data file cannot carry a lone CR: line breaks pasted into a
// text field become single spaces.
class SingleLineValidator final : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
