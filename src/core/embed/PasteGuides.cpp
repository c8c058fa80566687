/*
 * Holds the paste guides as untranslated source texts in one fixed table and turns them into
 * translated Guide values on demand. QT_TRANSLATE_NOOP only marks each literal for the translation
 * tools under the "PasteGuides" context and leaves the pointer unchanged. The actual lookup
 * happens later, in all() through translated(), under that same context, so the two context names
 * must stay equal or the marked texts are never found. Every call of all() translates afresh, so a
 * language loaded at run time shows on the next call.
 */
#include "core/embed/PasteGuides.h"

#include <QCoreApplication>

#include <array>

namespace {

// One guide before translation, held as pointers to string literals; nothing here is a QString
// until all() builds it.
struct GuideSource
{
    // The guide's title; every entry sets it, since all() passes it to translation as it stands.
    const char *name;
    // Room for five steps, the most any guide uses. Aggregate initialisation sets the slots a
    // guide leaves out to null, so the third entry fills all five and the fourth fills three. A
    // guide with a sixth step needs this size raised, or the table no longer compiles.
    std::array<const char *, 5> steps; // unused places stay null
    // Every entry sets this note too; like the name, it is translated without a null check.
    const char *policy;
};

// Plain words for site owners: where the menu item is, what to click, what to check afterwards.
const std::array<GuideSource, 5> kGuides = {{
    {QT_TRANSLATE_NOOP("PasteGuides", "Plain HTML page"),
     {QT_TRANSLATE_NOOP("PasteGuides", "Open the page's .html file in a text editor."),
      QT_TRANSLATE_NOOP("PasteGuides",
                        "Find the line with </head> near the top and paste the code on a new line just above it."),
      QT_TRANSLATE_NOOP("PasteGuides", "Save the file and upload it to your web server as you always do."),
      QT_TRANSLATE_NOOP("PasteGuides", "Do the same on every page that should have the effect. If your pages "
                                       "share one header file, paste the code there once instead.")},
     QT_TRANSLATE_NOOP("PasteGuides",
                       "A policy comes from your web server's settings or from a <meta "
                       "http-equiv=\"Content-Security-Policy\"> line in the page. If there is one, add the script "
                       "hash (File > Content-Security-Policy...) to its script-src. A nonce only works when the "
                       "server writes a new one into every page it sends, which plain files cannot do.")},
    {QT_TRANSLATE_NOOP("PasteGuides", "WordPress"),
     {QT_TRANSLATE_NOOP("PasteGuides", "Easiest: in the dashboard go to Plugins > Add New, search for \"header "
                                       "footer code\" and install a plug-in that adds code to the header."),
      QT_TRANSLATE_NOOP("PasteGuides", "Open the plug-in's settings, paste the code into its Header box and save."),
      QT_TRANSLATE_NOOP("PasteGuides", "Or, with a classic theme: Appearance > Theme File Editor, open header.php, "
                                       "paste the code just above </head> and click Update File. Do this in a "
                                       "child theme, or the next theme update removes it."),
      QT_TRANSLATE_NOOP("PasteGuides", "Block themes have no header.php; use the plug-in.")},
     QT_TRANSLATE_NOOP("PasteGuides",
                       "WordPress itself sends no Content-Security-Policy, but a security plug-in or your host may. "
                       "Pasted code gets no nonce from WordPress, so add the script hash to that policy's "
                       "script-src.")},
    {QT_TRANSLATE_NOOP("PasteGuides", "Shopify"),
     {QT_TRANSLATE_NOOP("PasteGuides", "In the Shopify admin go to Online Store > Themes."),
      QT_TRANSLATE_NOOP("PasteGuides", "Next to your current theme click the \"...\" button, then Edit code."),
      QT_TRANSLATE_NOOP("PasteGuides", "Under Layout open theme.liquid."),
      QT_TRANSLATE_NOOP("PasteGuides", "Paste the code on a new line just above </head> and click Save."),
      QT_TRANSLATE_NOOP("PasteGuides",
                        "Each theme has its own theme.liquid: paste the code again if you switch themes.")},
     QT_TRANSLATE_NOOP("PasteGuides",
                       "Shopify sends the store's headers itself and a theme cannot change them; its own policy "
                       "does not limit scripts on the store's pages. There is no nonce for theme code. If you add "
                       "your own policy with a <meta> line in theme.liquid, put the script hash in it. Checkout "
                       "pages do not run theme code.")},
    {QT_TRANSLATE_NOOP("PasteGuides", "Wix or Squarespace"),
     {QT_TRANSLATE_NOOP("PasteGuides", "Both need a paid plan with your own domain for custom code."),
      QT_TRANSLATE_NOOP("PasteGuides", "Wix: in the site's dashboard go to Settings > Custom Code (under Advanced) "
                                       "and click + Add Custom Code. Paste the code, choose All pages and Load "
                                       "code once, place it in Head and click Apply."),
      QT_TRANSLATE_NOOP("PasteGuides", "Squarespace: go to Settings > Developer Tools > Code Injection (Settings > "
                                       "Advanced on older sites), paste the code into the Header box and click "
                                       "Save.")},
     QT_TRANSLATE_NOOP("PasteGuides",
                       "Both platforms serve the pages and set their headers themselves; you can add neither a "
                       "policy header nor a nonce. Their pages run inline scripts, so the code works as pasted.")},
    {QT_TRANSLATE_NOOP("PasteGuides", "Google Tag Manager"),
     {QT_TRANSLATE_NOOP("PasteGuides", "In Tag Manager open your site's container and go to Tags > New."),
      QT_TRANSLATE_NOOP("PasteGuides", "Click Tag Configuration, choose Custom HTML and paste the code."),
      QT_TRANSLATE_NOOP("PasteGuides", "Click Triggering and choose All Pages."),
      QT_TRANSLATE_NOOP("PasteGuides", "Save the tag, then click Submit and Publish.")},
     QT_TRANSLATE_NOOP("PasteGuides",
                       "Tag Manager puts the code into the page itself. Under a strict policy the page must allow "
                       "Tag Manager, and Google's guide for Custom HTML tags uses a nonce: copy the code with "
                       "File > Copy with nonce placeholder and put the Tag Manager variable that holds the "
                       "page's nonce in place of {{NONCE}}.")},
}};

// Uses the same context the table marks its texts with. With no translation loaded, Qt hands back
// the source text, so the English from the table is shown.
QString translated(const char *text)
{
    return QCoreApplication::translate("PasteGuides", text);
}

} // namespace

namespace PasteGuides {

// Returns one Guide per table entry, five in all, in table order.
QList<Guide> all()
{
    QList<Guide> guides;
    for (const GuideSource &source : kGuides) {
        // Steps start empty and are filled below, so that the null slots can be left out.
        Guide guide{translated(source.name), {}, translated(source.policy)};
        for (const char *step : source.steps) {
            // Skips unused slots, so `steps` holds only real steps, in order. The fourth guide,
            // with three steps and two nulls, yields exactly three.
            if (step)
                guide.steps << translated(step);
        }
        // Each guide is complete before it is appended, so the list never holds a half-built
        // entry.
        guides << guide;
    }
    return guides;
}

} // namespace PasteGuides
