#pragma once

#include <QString>

// The three templates (the default script, the script with visitor options, the preview page), kept as files in
// resources/templates and compiled into the core library. Each is read from the resources once, on first use.

// The embed script (embed.js) with its eleven placeholders "%QB_...%". The generator flattens it
// into one line, so its indentation and line breaks never reach the visitor. The script takes the
// page title again when the tab is first hidden: code pasted above the <title> element ran before
// there was a title to remember.
const QString &embedScriptTemplate();

// The visitor script (visitor.js): the embed script once any visitor option is on. Its lines may
// carry a "//?part" mark, and the generator keeps only the parts the options ask for.
const QString &visitorScriptTemplate();

// The preview page (preview.html): CR LF line breaks, "%QB_BANNER%" for the banner picture's
// address and a line "%QB_CODE%" for the embed code.
const QString &previewPageTemplate();
