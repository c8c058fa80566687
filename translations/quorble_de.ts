<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/gui/about/AboutDialog.cpp" line="+90"/>
        <source>About Quorble</source>
        <translation>Über Quorble</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Quorble product picture</source>
        <translation>Produktbild von Quorble</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Software Title: Quorble</source>
        <translation>Software: Quorble</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: 1.0.0.0</source>
        <translation>Version: 1.0.0.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Designed and Developed by Fernwick Software</source>
        <translation>Entworfen und entwickelt von Fernwick Software</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tabwink</source>
        <translation>Tabwink</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pagelantern</source>
        <translation>Pagelantern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Formquill</source>
        <translation>Formquill</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snipharbor</source>
        <translation>Snipharbor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Icons licensed for commercial-use free at:</source>
        <translation>Symbole, kommerziell frei nutzbar, von:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Glyph Garden</source>
        <translation>Open Glyph Garden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Resources</source>
        <translation>&amp;Ressourcen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fernwick Home</source>
        <translation>Fernwick Home</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>AccessibleControls</name>
    <message>
        <location filename="../src/gui/widgets/AccessibleControls.cpp" line="+105"/>
        <source>Vertical scroll bar</source>
        <translation>Vertikale Bildlaufleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste</translation>
    </message>
</context>
<context>
    <name>CodeGeneratorTab</name>
    <message>
        <location filename="../src/gui/mainwindow/CodeGeneratorTab.cpp" line="+65"/>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Defaults</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All settings are back to their defaults.</source>
        <translation>Alle Einstellungen haben wieder ihre Standardwerte.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Step 1 - Main Settings</source>
        <translation>Schritt 1 - Allgemein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2 - Sound Settings</source>
        <translation>Schritt 2 - Ton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 3 - Visitor Options</source>
        <translation>Schritt 3 - Besucher</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The settings file could not be read, so the default settings are used and the file will not be changed.

%1</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden. Daher gelten die Standardeinstellungen, und die Datei wird nicht verändert.

%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/core/cli/CommandLine.cpp" line="+72"/>
        <source>Try &quot;quorble --help&quot; for more information.</source>
        <translation>Weitere Informationen mit „quorble --help“.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Unknown option &quot;%1&quot;. Did you mean &quot;%2&quot;?</source>
        <translation>Unbekannte Option „%1“. Meinten Sie „%2“?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The file name given with --%1 is not valid UTF-8; Quorble reads and writes only files whose names are.</source>
        <translation>Der mit --%1 angegebene Dateiname ist kein gültiges UTF-8; Quorble liest und schreibt nur Dateien mit UTF-8-Namen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The value of --%1 is not valid UTF-8.</source>
        <translation>Der Wert von --%1 ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An argument is not valid UTF-8.</source>
        <translation>Ein Argument ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>It is the settings file the code is made from.</source>
        <translation>Es ist die Einstellungsdatei, aus der der Code erzeugt wird.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 and %2 contradict each other.</source>
        <translation>%1 und %2 widersprechen sich.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid value &quot;%1&quot; for --%2. Use TAG=TEXT with a language tag such as de, fr-CA or zh-Hant, and a text.</source>
        <translation>Ungültiger Wert „%1“ für --%2. Verwenden Sie SPRACHE=TEXT mit einem Sprach-Tag wie de, fr-CA oder zh-Hant und einem Text.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid value &quot;%1&quot; for --%2. %3</source>
        <translation>Ungültiger Wert „%1“ für --%2. %3</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 (%2 in &quot;%3&quot;)</source>
        <translation>%1 (%2 in „%3“)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Invalid value &quot;%1&quot; for --format. Use &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>Ungültiger Wert „%1“ für --format. Verwenden Sie „%2“ oder „%3“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--csp describes the inline code; it cannot be used with --format %1.</source>
        <translation>--csp beschreibt den Inline-Code; die Option kann nicht mit --format %1 verwendet werden.</translation>
    </message>
    <message>
        <location line="+194"/>
        <location line="+27"/>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>No command given; the options need the command &quot;%1&quot;.</source>
        <translation>Kein Befehl angegeben; die Optionen brauchen den Befehl „%1“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>makes a script that flashes a message in a web page&apos;s tab title while visitors look away</source>
        <translation>erzeugt ein Skript, das eine Nachricht im Tab-Titel einer Webseite blinken lässt, während Besucher woanders hinsehen</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+23"/>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>open the window</source>
        <translation>das Fenster öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print the embed code</source>
        <translation>den Einbettungscode ausgeben</translation>
    </message>
    <message>
        <location line="-179"/>
        <source>&quot;%1&quot; prints the one-line code that &quot;Generate Code&quot; puts in the window, for the settings of the settings file and the options given.</source>
        <translation>„%1“ gibt den einzeiligen Code aus, den „Code generieren“ im Fenster anzeigt, für die Einstellungen der Einstellungsdatei und die angegebenen Optionen.</translation>
    </message>
    <message>
        <location line="+185"/>
        <location line="+11"/>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>Exit status:</source>
        <translation>Rückgabewert:</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>&quot;quorble %1 --help&quot; lists its options with their defaults.</source>
        <translation>„quorble %1 --help“ listet die Optionen mit ihren Standardwerten auf.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A setting that no option gives keeps its value from the settings file, or the default shown with its option when the file has none. A value the window marks with a hint that does not stop &quot;Generate Code&quot; is named on standard error as a warning, and the code is made all the same.</source>
        <translation>Eine Einstellung, die keine Option angibt, behält ihren Wert aus der Einstellungsdatei oder, wenn die Datei keinen hat, den bei ihrer Option genannten Standardwert. Ein Wert, den das Fenster mit einem Hinweis markiert, der „Code generieren“ nicht verhindert, wird auf der Standardfehlerausgabe als Warnung genannt, und der Code wird trotzdem erzeugt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the command line is wrong</source>
        <translation>die Befehlszeile ist fehlerhaft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a check of &quot;Generate Code&quot; failed; its warning goes to standard error</source>
        <translation>eine Prüfung von „Code generieren“ ist fehlgeschlagen; ihre Warnung geht auf die Standardfehlerausgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file cannot be read or written; the message names it and the reason</source>
        <translation>eine Datei kann nicht gelesen oder geschrieben werden; die Meldung nennt sie und den Grund</translation>
    </message>
    <message>
        <location filename="../src/core/cli/CommandLineOptions.cpp" line="+85"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Read the settings from FILE, an INI file like the program&apos;s own. Without it the program&apos;s own settings file is read (never written).</source>
        <translation>Die Einstellungen aus DATEI lesen, einer INI-Datei wie der des Programms. Ohne diese Option wird die Einstellungsdatei des Programms gelesen (nie geschrieben).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write the code to FILE (UTF-8, replaced in one step) instead of standard output.</source>
        <translation>Den Code in DATEI schreiben (UTF-8, in einem Schritt ersetzt) statt auf die Standardausgabe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inline: the script element, as the window shows it (the default); js: the script&apos;s body, for a file of its own.</source>
        <translation>inline: das Script-Element, wie es das Fenster zeigt (Standard); js: der Rumpf des Skripts, für eine eigene Datei.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>After the code, print the Content-Security-Policy directives it needs, one a line: script-src with the hash of the code, then what its sound and favicon badge need (media-src, img-src). They go to standard output, with --output too. Not with --format js.</source>
        <translation>Nach dem Code die Content-Security-Policy-Direktiven ausgeben, die er braucht, eine pro Zeile: script-src mit dem Hash des Codes, dann was sein Ton und seine Favicon-Markierung brauchen (media-src, img-src). Sie gehen auf die Standardausgabe, auch mit --output. Nicht mit --format js.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+10"/>
        <location line="+16"/>
        <location line="+55"/>
        <source>SECONDS</source>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>How many seconds before the message starts.</source>
        <translation>Wie viele Sekunden bis zum Start der Nachricht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activate only once per visitor session.</source>
        <translation>Nur einmal pro Besuchersitzung auslösen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activate every time the page is left.</source>
        <translation>Jedes Mal auslösen, wenn die Seite verlassen wird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pulsate between the page title and the message.</source>
        <translation>Zwischen Seitentitel und Nachricht pulsieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do not pulsate the page title.</source>
        <translation>Den Seitentitel nicht pulsieren lassen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How many seconds between the page title and the message.</source>
        <translation>Wie viele Sekunden zwischen Seitentitel und Nachricht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <location line="+28"/>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>The message shown in the page title.</source>
        <translation>Die im Seitentitel angezeigte Nachricht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Send visitors who come back to URL; empty for none.</source>
        <translation>Zurückkehrende Besucher zu URL weiterleiten; leer für keine Weiterleitung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play a notification sound.</source>
        <translation>Einen Benachrichtigungston abspielen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play no notification sound.</source>
        <translation>Keinen Benachrichtigungston abspielen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PERCENT</source>
        <translation>PROZENT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sound&apos;s volume in percent.</source>
        <translation>Die Lautstärke des Tons in Prozent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The built-in sound number N.</source>
        <translation>Der eingebaute Ton Nummer N.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COUNT</source>
        <translation>ANZAHL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the sound plays.</source>
        <translation>Wie oft der Ton abgespielt wird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How many seconds between the sounds.</source>
        <translation>Wie viele Sekunden zwischen den Tönen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the mp3 or wav file at URL instead of the built-in sound; empty for none.</source>
        <translation>Statt des eingebauten Tons die MP3- oder WAV-Datei unter URL abspielen; leer für keine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When the visitor&apos;s system asks for reduced motion, change the title once, without pulsing.</source>
        <translation>Wenn das System des Besuchers weniger Bewegung wünscht, den Titel einmal ändern, ohne zu pulsieren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pulse whatever the visitor&apos;s motion setting.</source>
        <translation>Unabhängig von der Bewegungseinstellung des Besuchers pulsieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop pulsing and sound after the time --stop-after sets.</source>
        <translation>Pulsieren und Ton nach der mit --stop-after gesetzten Zeit beenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep pulsing and sound going until the visitor returns.</source>
        <translation>Pulsieren und Ton fortsetzen, bis der Besucher zurückkehrt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MINUTES</source>
        <translation>MINUTEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes hidden after which pulsing and sound stop.</source>
        <translation>Minuten im Hintergrund, nach denen Pulsieren und Ton enden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redirect only visitors whose alert started while the page was hidden.</source>
        <translation>Nur Besucher weiterleiten, deren Alarm startete, während die Seite verborgen war.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redirect every visitor who comes back.</source>
        <translation>Jeden zurückkehrenden Besucher weiterleiten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go through the message and the rotating messages in turn.</source>
        <translation>Die Nachricht und die wechselnden Nachrichten der Reihe nach zeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show only the message.</source>
        <translation>Nur die Nachricht zeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A message to rotate with; give it once per message. These replace the stored ones.</source>
        <translation>Eine Nachricht für den Wechsel; einmal pro Nachricht angeben. Sie ersetzen die gespeicherten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show a badge on the page&apos;s icon while the alert runs.</source>
        <translation>Während des Alarms eine Markierung auf dem Symbol der Seite zeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave the page&apos;s icon alone.</source>
        <translation>Das Symbol der Seite unverändert lassen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the pulse from the clock, so a slowed-down tab stays in step.</source>
        <translation>Den Takt von der Uhr nehmen, damit ein gebremster Tab im Takt bleibt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count the pulse by the page&apos;s timers.</source>
        <translation>Den Takt mit den Timern der Seite zählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tell the site&apos;s analytics when the alert starts and when the visitor comes back: quorble:alert and quorble:return events on window, and quorble_alert and quorble_return in window.dataLayer when it is an array.</source>
        <translation>Der Webanalyse der Website melden, wann der Alarm startet und wann der Besucher zurückkehrt: die Ereignisse quorble:alert und quorble:return auf window sowie quorble_alert und quorble_return in window.dataLayer, wenn es ein Array ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send no events.</source>
        <translation>Keine Ereignisse senden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace {title} in the messages with the page&apos;s own title.</source>
        <translation>{title} in den Nachrichten durch den eigenen Titel der Seite ersetzen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show {title} in the messages as it is.</source>
        <translation>{title} in den Nachrichten unverändert zeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Greet a visitor who comes back after the alert with the text --welcome-message sets, for the time --welcome-seconds sets; never before a redirect.</source>
        <translation>Einen Besucher, der nach dem Alarm zurückkehrt, mit dem von --welcome-message gesetzten Text begrüßen, für die von --welcome-seconds gesetzte Zeit; nie vor einer Weiterleitung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Put the page&apos;s title back at once on the return.</source>
        <translation>Bei der Rückkehr sofort wieder den Titel der Seite zeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The welcome-back text.</source>
        <translation>Der Text zur Begrüßung bei der Rückkehr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How long the welcome-back text shows.</source>
        <translation>Wie lange der Begrüßungstext zu sehen ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready the sound, muted, at the visitor&apos;s first click, key press or touch, so that browsers which want a click before any sound can play a later alert&apos;s sound.</source>
        <translation>Den Ton beim ersten Klick, Tastendruck oder Tippen des Besuchers stumm vorbereiten, damit Browser, die vor jedem Ton einen Klick verlangen, den Ton eines späteren Alarms abspielen können.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Leave the sound alone until the alert.</source>
        <translation>Den Ton bis zum Alarm unberührt lassen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCOPE</source>
        <translation>BEREICH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With --once, how long once lasts: page (each page view), session (each browser session), days (the days --once-days sets).</source>
        <translation>Mit --once, wie lange „einmal“ gilt: page (jeder Seitenaufruf), session (jede Browsersitzung), days (die von --once-days gesetzten Tage).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DAYS</source>
        <translation>TAGE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With --once-scope days, the days before a visitor is alerted again.</source>
        <translation>Mit --once-scope days die Tage, bevor ein Besucher erneut alarmiert wird.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show a visitor whose browser asks for one of the --language-message languages that message instead of the main one.</source>
        <translation>Einem Besucher, dessen Browser eine der Sprachen von --language-message anfordert, diese Nachricht statt der Hauptnachricht zeigen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show every visitor the main message.</source>
        <translation>Jedem Besucher die Hauptnachricht zeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TAG=TEXT</source>
        <translation>SPRACHE=TEXT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A message for the visitors whose browser asks for the language TAG (a language tag such as de, fr-CA or zh-Hant); give it once per language. These replace the stored ones.</source>
        <translation>Eine Nachricht für Besucher, deren Browser die Sprache SPRACHE anfordert (ein Sprach-Tag wie de, fr-CA oder zh-Hant); einmal pro Sprache angeben. Sie ersetzen die gespeicherten.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>One of: %1.</source>
        <translation>Eines von: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(default: %1)</source>
        <translation>(Standard: %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location filename="../src/core/cli/ManPage.cpp" line="+54"/>
        <source>Without arguments quorble opens its window. Set the options there, press &quot;Generate Code&quot; and paste the one-line script into a web page.</source>
        <translation>Ohne Argumente öffnet quorble sein Fenster. Legen Sie dort die Optionen fest, klicken Sie auf „Code generieren“ und fügen Sie das einzeilige Skript in eine Webseite ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>prints the same code without a window, for the settings of a settings file and the options given. It needs no display and makes no network request, so a site&apos;s build can run it.</source>
        <translation>gibt denselben Code ohne Fenster aus, für die Einstellungen einer Einstellungsdatei und die angegebenen Optionen. Es braucht keinen Bildschirm und keine Netzwerkanfrage, sodass es im Build einer Website laufen kann.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The settings, in section [SETTINGS]. It sits next to the executable, or for a copy installed in a system folder in ~/.local/share/Fernwick Software/quorble.</source>
        <translation>Die Einstellungen, im Abschnitt [SETTINGS]. Sie liegt neben der ausführbaren Datei, bei einer in einen Systemordner installierten Kopie in ~/.local/share/Fernwick Software/quorble.</translation>
    </message>
</context>
<context>
    <name>ContentSecurityPolicy</name>
    <message>
        <location filename="../src/core/embed/ContentSecurityPolicy.cpp" line="+189"/>
        <source>Any change to the pasted code breaks the hash, even one space: a minifier or an editor that re-indents makes the browser refuse it.</source>
        <translation>Jede Änderung am eingefügten Code macht den Hash ungültig, schon ein Leerzeichen: Nach einem Minifier oder einem Editor, der neu einrückt, lehnt der Browser den Code ab.</translation>
    </message>
</context>
<context>
    <name>CspDialog</name>
    <message>
        <location filename="../src/gui/output/CspDialog.cpp" line="+35"/>
        <source>Content-Security-Policy</source>
        <translation>Content-Security-Policy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A site with a strict Content-Security-Policy runs the embed code only when the policy allows this exact code. Add the hash to the policy&apos;s script-src, and the other directives for what the code loads.</source>
        <translation>Eine Website mit strenger Content-Security-Policy führt den Einbettungscode nur aus, wenn die Policy genau diesen Code erlaubt. Fügen Sie den Hash zum script-src der Policy hinzu und ergänzen Sie die weiteren Direktiven für das, was der Code lädt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Script hash:</source>
        <translation>&amp;Skript-Hash:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Script hash</source>
        <translation>Skript-Hash</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Other &amp;directives:</source>
        <translation>&amp;Weitere Direktiven:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other directives</source>
        <translation>Weitere Direktiven</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Copy script-src</source>
        <translation>script-src &amp;kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy &amp;all directives</source>
        <translation>&amp;Alle Direktiven kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>None needed.</source>
        <translation>Keine nötig.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copied to the clipboard: %1</source>
        <translation>In die Zwischenablage kopiert: %1</translation>
    </message>
</context>
<context>
    <name>DataFileCodec</name>
    <message>
        <location filename="../src/core/messages/DataFileCodec.cpp" line="+40"/>
        <source>File contains no data or corrupt file %1</source>
        <translation>Die Datei %1 enthält keine Daten oder ist beschädigt</translation>
    </message>
</context>
<context>
    <name>DeployActions</name>
    <message>
        <location filename="../src/gui/output/DeployActions.cpp" line="+68"/>
        <source>The embed code is copied with %1 in its start tag: the site puts its nonce there</source>
        <translation>Der Einbettungscode ist mit %1 im Start-Tag kopiert: Die Website setzt dort ihre Nonce ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. It predates your latest settings.</source>
        <translation>%1. Er ist älter als Ihre letzten Einstellungen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Script Files (*.js *.JS)</source>
        <translation>Skriptdateien (*.js *.JS)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The address the script file will have on your site:</source>
        <translation>Die Adresse, unter der die Skriptdatei auf Ihrer Website liegen wird:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The script file is saved; no script tag was copied</source>
        <translation>Die Skriptdatei ist gespeichert; es wurde kein Script-Tag kopiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The script tag for %1 is copied to the clipboard</source>
        <translation>Das Script-Tag für %1 ist in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>EmbedGenerator</name>
    <message>
        <location filename="../src/core/embed/EmbedGenerator.cpp" line="+28"/>
        <source>forever</source>
        <translation>endlos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 time</source>
        <translation>1-mal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 times</source>
        <translation>2-mal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 times</source>
        <translation>3-mal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 times</source>
        <translation>5-mal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 times</source>
        <translation>10-mal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>20 times</source>
        <translation>20-mal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 times</source>
        <translation>30-mal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>50 times</source>
        <translation>50-mal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 minutes</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 minutes</source>
        <translation>3 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>60 minutes</source>
        <translation>60 Minuten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 seconds</source>
        <translation>2 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 seconds</source>
        <translation>3 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 seconds</source>
        <translation>4 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 seconds</source>
        <translation>5 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 seconds</source>
        <translation>6 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 seconds</source>
        <translation>7 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 seconds</source>
        <translation>8 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9 seconds</source>
        <translation>9 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 seconds</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>each page view</source>
        <translation>je Seitenaufruf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>each browser session</source>
        <translation>je Browsersitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every few days</source>
        <translation>alle paar Tage</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The activation delay value is invalid. Enter a number value. Example: 3</source>
        <translation>Die Startverzögerung ist ungültig. Geben Sie eine Zahl ein. Beispiel: 3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Pulsating delay value is invalid. Enter a number value. Example: 1</source>
        <translation>Das Pulsintervall ist ungültig. Geben Sie eine Zahl ein. Beispiel: 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sound delay value is invalid. Enter a number value. Example: 30</source>
        <translation>Der Tonabstand ist ungültig. Geben Sie eine Zahl ein. Beispiel: 30</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must enter a page title message</source>
        <translation>Bitte geben Sie eine Titelnachricht ein</translation>
    </message>
</context>
<context>
    <name>EmbedOutput</name>
    <message>
        <location filename="../src/core/embed/EmbedOutput.cpp" line="+24"/>
        <source>The embed code is copied to the clipboard</source>
        <translation>Der Einbettungscode ist in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. It predates your latest settings.</source>
        <translation>%1. Er ist älter als Ihre letzten Einstellungen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click the &quot;Generate Code&quot; button to generate the embed code.</source>
        <translation>Klicken Sie auf „Code generieren“, um den Einbettungscode zu erzeugen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The redirect link field is empty. Enter your redirect link and try again.</source>
        <translation>Das Feld für die Weiterleitungs-URL ist leer. Geben Sie Ihre Weiterleitungs-URL ein und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>FieldRules</name>
    <message>
        <location filename="../src/core/embed/FieldRules.cpp" line="+36"/>
        <source>0 or less: the title switches at once, without a pause</source>
        <translation>0 oder weniger: Der Titel wechselt sofort, ohne Pause</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>0 or less: the sound repeats at once, without a pause</source>
        <translation>0 oder weniger: Der Ton wiederholt sich sofort, ohne Pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 or less: starts at once</source>
        <translation>0 oder weniger: startet sofort</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the number of seconds</source>
        <translation>Geben Sie die Anzahl der Sekunden ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Whole seconds only, without a decimal part</source>
        <translation>Nur ganze Sekunden, ohne Nachkommastellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too long: at most %1 seconds</source>
        <translation>Zu lang: höchstens %1 Sekunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a number of seconds</source>
        <translation>Keine gültige Anzahl Sekunden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1:&quot; is no web address: browsers would run or open it from your visitors&apos; page. Use http:// or https:// unless you mean it.</source>
        <translation>„%1:“ ist keine Webadresse: Browser würden sie von der Seite Ihrer Besucher aus ausführen oder öffnen. Verwenden Sie http:// oder https://, sofern das nicht gewollt ist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;their site&gt;%1</source>
        <translation>&lt;deren Website&gt;%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;their page&gt;/%1</source>
        <translation>&lt;deren Seite&gt;/%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No http:// or https://: the sound would be looked for at %1</source>
        <translation>Kein http:// oder https://: Der Ton würde unter %1 gesucht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No http:// or https://: visitors would be sent to %1</source>
        <translation>Kein http:// oder https://: Besucher würden zu %1 geschickt</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 (not used while the sound is off)</source>
        <translation>%1 (nicht verwendet, solange der Ton aus ist)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&quot;%1:&quot; is no web address, so it is not opened. Only addresses that start with http:// or https:// can be tested.</source>
        <translation>„%1:“ ist keine Webadresse und wird daher nicht geöffnet. Nur Adressen, die mit http:// oder https:// beginnen, können getestet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only addresses that start with http:// or https:// can be tested.</source>
        <translation>Nur Adressen, die mit http:// oder https:// beginnen, können getestet werden.</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <location filename="../src/gui/mainwindow/HeaderBar.cpp" line="+29"/>
        <source>Close the software</source>
        <translation>Software schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Software information</source>
        <translation>Informationen zur Software</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help videos &amp; support</source>
        <translation>Hilfevideos und Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fernwick Software home page</source>
        <translation>Startseite von Fernwick Software</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quorble - tab title alerts</source>
        <translation>Quorble - Hinweise im Tab-Titel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../src/core/settings/IniFile.cpp" line="+340"/>
        <source>Unable to write to %1

%2</source>
        <translation>%1 kann nicht geschrieben werden

%2</translation>
    </message>
</context>
<context>
    <name>InlineScript</name>
    <message>
        <location filename="../src/core/embed/InlineScript.cpp" line="+104"/>
        <source>The embed code must be one &lt;script&gt;…&lt;/script&gt; element with nothing else around it. Click &quot;Generate Code&quot; to get it back.</source>
        <translation>Der Einbettungscode muss ein einzelnes &lt;script&gt;…&lt;/script&gt;-Element sein, ohne etwas drumherum. Klicken Sie auf „Code generieren“, um ihn wiederherzustellen.</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <location filename="../src/gui/mainwindow/MainSettingsPage.cpp" line="+28"/>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Zeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only the first %1 characters are kept: after a restart the rest is gone.</source>
        <translation>Nur die ersten %1 Zeichen werden gespeichert: Nach einem Neustart fehlt der Rest.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Activation delay:</source>
        <translation>St&amp;artverzögerung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+37"/>
        <source>second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>How many seconds before activating the quorble</source>
        <translation>Wie viele Sekunden, bis Quorble auslöst</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activate &amp;only once:</source>
        <translation>Nur ein&amp;mal auslösen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate only once</source>
        <translation>Nur einmal auslösen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select this if you only want quorble occur once per user session</source>
        <translation>Wählen Sie dies, wenn Quorble nur einmal pro Besuchersitzung auslösen soll</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pul&amp;sate the page title:</source>
        <translation>Seitentitel &amp;pulsieren lassen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulsate page title</source>
        <translation>Seitentitel pulsieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select this if you want to pulsate between the normal page title and message title</source>
        <translation>Wählen Sie dies, damit der Titel zwischen normalem Seitentitel und Titelnachricht pulsiert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pulsat&amp;ing delay:</source>
        <translation>Puls&amp;intervall:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How many seconds between showing the normal title and message title</source>
        <translation>Wie viele Sekunden zwischen normalem Titel und Titelnachricht liegen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page title &amp;message:</source>
        <translation>Titelnach&amp;richt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message displayed in the page title (only 30 characters are visible)</source>
        <translation>Nachricht, die im Seitentitel erscheint (nur 30 Zeichen sind sichtbar)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Titles</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Redirect &amp;URL:</source>
        <translation>Weiterleitungs-&amp;URL:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optionally redirect visitors that come back to your page. Useful for sending users to price page or order page.</source>
        <translation>Leitet zurückkehrende Besucher auf Wunsch weiter. Nützlich, um sie zur Preis- oder Bestellseite zu schicken.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>T&amp;est</source>
        <translation>T&amp;esten</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/mainwindow/MainWindow.cpp" line="+51"/>
        <source>Sections</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Quorble - v%1</source>
        <translation>Quorble - v%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code Generator</source>
        <translation>Codegenerator</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Do you want to save your data? Click &quot;YES&quot; and use the Save button to save the data, or click &quot;NO&quot; to close the software.</source>
        <translation>Möchten Sie Ihre Daten speichern? Klicken Sie auf „Ja“ und speichern Sie die Daten mit der Speichern-Schaltfläche, oder klicken Sie auf „Nein“, um die Software zu schließen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings could not be saved. Close the software anyway?</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Software trotzdem schließen?</translation>
    </message>
</context>
<context>
    <name>MessageStore</name>
    <message>
        <location filename="../src/core/messages/MessageStore.cpp" line="+62"/>
        <source>The list is too large for the data file %1, which holds at most %2 cells and %3 MiB. The file was not changed.</source>
        <translation>Die Liste ist zu groß für die Datendatei %1, die höchstens %2 Zellen und %3 MiB fasst. Die Datei wurde nicht verändert.</translation>
    </message>
</context>
<context>
    <name>OutputPane</name>
    <message>
        <location filename="../src/gui/mainwindow/OutputPane.cpp" line="+33"/>
        <source>Em&amp;bed code:</source>
        <translation>Einbettungs&amp;code:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings changed since this code was generated</source>
        <translation>Die Einstellungen wurden seit dem Erzeugen dieses Codes geändert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rege&amp;nerate</source>
        <translation>&amp;Neu generieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Insert the embed code into your website. Put it anywhere in the &lt;head&gt; section if you can, or in the &lt;body&gt; section.</source>
        <translation>Fügen Sie den Einbettungscode in Ihre Website ein, möglichst irgendwo im &lt;head&gt;-Bereich, sonst im &lt;body&gt;-Bereich.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Where to paste</source>
        <translation>Wo einfügen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Content-Security-Policy</source>
        <translation>Content-Security-Policy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Generate Code</source>
        <translation>Code &amp;generieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy with nonce placeholder</source>
        <translation>Mit Nonce-Platzhalter kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save to txt file</source>
        <translation>Als TXT-Datei speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as script file...</source>
        <translation>Als Skriptdatei speichern...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Content-Security-Policy...</source>
        <translation>Content-Security-Policy...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open last working folder</source>
        <translation>Zuletzt verwendeten Ordner öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open install folder</source>
        <translation>Installationsordner öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>PasteGuideDialog</name>
    <message>
        <location filename="../src/gui/output/PasteGuideDialog.cpp" line="+17"/>
        <source>Where to paste</source>
        <translation>Wo einfügen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Site built with:</source>
        <translation>&amp;Website erstellt mit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Site built with</source>
        <translation>Website erstellt mit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>S&amp;teps:</source>
        <translation>&amp;Schritte:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Content-Security-Policy:</source>
        <translation>Content-Security-Policy:</translation>
    </message>
</context>
<context>
    <name>PasteGuides</name>
    <message>
        <location filename="../src/core/embed/PasteGuides.cpp" line="+18"/>
        <source>Plain HTML page</source>
        <translation>Einfache HTML-Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the page&apos;s .html file in a text editor.</source>
        <translation>Öffnen Sie die .html-Datei der Seite in einem Texteditor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the line with &lt;/head&gt; near the top and paste the code on a new line just above it.</source>
        <translation>Suchen Sie weit oben die Zeile mit &lt;/head&gt; und fügen Sie den Code in einer neuen Zeile direkt darüber ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the file and upload it to your web server as you always do.</source>
        <translation>Speichern Sie die Datei und laden Sie sie wie gewohnt auf Ihren Webserver hoch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do the same on every page that should have the effect. If your pages share one header file, paste the code there once instead.</source>
        <translation>Wiederholen Sie das auf jeder Seite, die den Effekt haben soll. Teilen sich Ihre Seiten eine Kopfdatei, fügen Sie den Code stattdessen einmal dort ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A policy comes from your web server&apos;s settings or from a &lt;meta http-equiv=&quot;Content-Security-Policy&quot;&gt; line in the page. If there is one, add the script hash (File &gt; Content-Security-Policy...) to its script-src. A nonce only works when the server writes a new one into every page it sends, which plain files cannot do.</source>
        <translation>Eine Policy kommt aus den Einstellungen Ihres Webservers oder aus einer Zeile &lt;meta http-equiv=&quot;Content-Security-Policy&quot;&gt; in der Seite. Gibt es eine, fügen Sie den Skript-Hash (Datei &gt; Content-Security-Policy...) zu ihrem script-src hinzu. Eine Nonce funktioniert nur, wenn der Server in jede gesendete Seite eine neue schreibt, was einfache Dateien nicht können.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>WordPress</source>
        <translation>WordPress</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easiest: in the dashboard go to Plugins &gt; Add New, search for &quot;header footer code&quot; and install a plug-in that adds code to the header.</source>
        <translation>Am einfachsten: Gehen Sie im Dashboard zu Plugins &gt; Installieren, suchen Sie nach „header footer code“ und installieren Sie ein Plugin, das Code in den Header einfügt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the plug-in&apos;s settings, paste the code into its Header box and save.</source>
        <translation>Öffnen Sie die Einstellungen des Plugins, fügen Sie den Code in sein Header-Feld ein und speichern Sie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Or, with a classic theme: Appearance &gt; Theme File Editor, open header.php, paste the code just above &lt;/head&gt; and click Update File. Do this in a child theme, or the next theme update removes it.</source>
        <translation>Oder, bei einem klassischen Theme: Design &gt; Theme-Datei-Editor, header.php öffnen, den Code direkt über &lt;/head&gt; einfügen und auf Datei aktualisieren klicken. Tun Sie das in einem Child-Theme, sonst entfernt ihn das nächste Theme-Update.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Block themes have no header.php; use the plug-in.</source>
        <translation>Block-Themes haben keine header.php; verwenden Sie das Plugin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WordPress itself sends no Content-Security-Policy, but a security plug-in or your host may. Pasted code gets no nonce from WordPress, so add the script hash to that policy&apos;s script-src.</source>
        <translation>WordPress selbst sendet keine Content-Security-Policy, aber ein Sicherheits-Plugin oder Ihr Hoster kann es tun. Eingefügter Code bekommt von WordPress keine Nonce; fügen Sie deshalb den Skript-Hash zum script-src dieser Policy hinzu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shopify</source>
        <translation>Shopify</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the Shopify admin go to Online Store &gt; Themes.</source>
        <translation>Gehen Sie im Shopify-Adminbereich zu Onlineshop &gt; Themes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next to your current theme click the &quot;...&quot; button, then Edit code.</source>
        <translation>Klicken Sie neben Ihrem aktuellen Theme auf die Schaltfläche „...“ und dann auf Code bearbeiten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Under Layout open theme.liquid.</source>
        <translation>Öffnen Sie unter Layout die Datei theme.liquid.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste the code on a new line just above &lt;/head&gt; and click Save.</source>
        <translation>Fügen Sie den Code in einer neuen Zeile direkt über &lt;/head&gt; ein und klicken Sie auf Speichern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each theme has its own theme.liquid: paste the code again if you switch themes.</source>
        <translation>Jedes Theme hat seine eigene theme.liquid: Fügen Sie den Code erneut ein, wenn Sie das Theme wechseln.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shopify sends the store&apos;s headers itself and a theme cannot change them; its own policy does not limit scripts on the store&apos;s pages. There is no nonce for theme code. If you add your own policy with a &lt;meta&gt; line in theme.liquid, put the script hash in it. Checkout pages do not run theme code.</source>
        <translation>Shopify sendet die Header des Shops selbst, und ein Theme kann sie nicht ändern; Shopifys eigene Policy schränkt Skripte auf den Shopseiten nicht ein. Für Theme-Code gibt es keine Nonce. Wenn Sie mit einer &lt;meta&gt;-Zeile in theme.liquid eine eigene Policy hinzufügen, tragen Sie den Skript-Hash dort ein. Checkout-Seiten führen keinen Theme-Code aus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wix or Squarespace</source>
        <translation>Wix oder Squarespace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both need a paid plan with your own domain for custom code.</source>
        <translation>Beide brauchen für eigenen Code einen bezahlten Tarif mit eigener Domain.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wix: in the site&apos;s dashboard go to Settings &gt; Custom Code (under Advanced) and click + Add Custom Code. Paste the code, choose All pages and Load code once, place it in Head and click Apply.</source>
        <translation>Wix: Gehen Sie im Dashboard der Website zu Einstellungen &gt; Benutzerdefinierter Code (unter Erweitert) und klicken Sie auf + Benutzerdefinierten Code hinzufügen. Fügen Sie den Code ein, wählen Sie Alle Seiten und Code einmal laden, platzieren Sie ihn in Head und klicken Sie auf Anwenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Squarespace: go to Settings &gt; Developer Tools &gt; Code Injection (Settings &gt; Advanced on older sites), paste the code into the Header box and click Save.</source>
        <translation>Squarespace: Gehen Sie zu Einstellungen &gt; Entwickler-Tools &gt; Code-Injektion (bei älteren Websites Einstellungen &gt; Erweitert), fügen Sie den Code in das Header-Feld ein und klicken Sie auf Speichern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both platforms serve the pages and set their headers themselves; you can add neither a policy header nor a nonce. Their pages run inline scripts, so the code works as pasted.</source>
        <translation>Beide Plattformen liefern die Seiten aus und setzen deren Header selbst; Sie können weder einen Policy-Header noch eine Nonce hinzufügen. Ihre Seiten führen Inline-Skripte aus, daher funktioniert der Code so, wie er eingefügt ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Google Tag Manager</source>
        <translation>Google Tag Manager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Tag Manager open your site&apos;s container and go to Tags &gt; New.</source>
        <translation>Öffnen Sie im Tag Manager den Container Ihrer Website und gehen Sie zu Tags &gt; Neu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Tag Configuration, choose Custom HTML and paste the code.</source>
        <translation>Klicken Sie auf Tag-Konfiguration, wählen Sie Benutzerdefiniertes HTML und fügen Sie den Code ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Triggering and choose All Pages.</source>
        <translation>Klicken Sie auf Trigger und wählen Sie All Pages.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the tag, then click Submit and Publish.</source>
        <translation>Speichern Sie das Tag und klicken Sie dann auf Senden und Veröffentlichen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag Manager puts the code into the page itself. Under a strict policy the page must allow Tag Manager, and Google&apos;s guide for Custom HTML tags uses a nonce: copy the code with File &gt; Copy with nonce placeholder and put the Tag Manager variable that holds the page&apos;s nonce in place of {{NONCE}}.</source>
        <translation>Der Tag Manager fügt den Code selbst in die Seite ein. Unter einer strengen Policy muss die Seite den Tag Manager erlauben, und Googles Anleitung für benutzerdefinierte HTML-Tags verwendet eine Nonce: Kopieren Sie den Code mit Datei &gt; Mit Nonce-Platzhalter kopieren und setzen Sie anstelle von {{NONCE}} die Tag-Manager-Variable ein, die die Nonce der Seite enthält.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../src/core/cli/CommandLine.cpp" line="-423"/>
        <location filename="../src/core/files/SafeFile.cpp" line="+20"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/core/files/SafeFile.cpp" line="+32"/>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/core/files/SafeFile.cpp" line="+1"/>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location filename="../src/core/files/SafeFile.cpp" line="+17"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The file &quot;%1&quot; is too large.</source>
        <translation>Die Datei „%1“ ist zu groß.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
</context>
<context>
    <name>SavedMessagesDialog</name>
    <message>
        <location filename="../src/gui/messages/SavedMessagesDialog.cpp" line="+105"/>
        <source>Saved Messages</source>
        <translation>Gespeicherte Nachrichten</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&amp;Title Message:</source>
        <translation>&amp;Titelnachricht:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Title Message:</source>
        <translation>Titelnachricht:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Saved messages</source>
        <translation>Gespeicherte Nachrichten</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+375"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>Copy selected</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy all</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected row(s)</source>
        <translation>Ausgewählte Zeile(n) löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Save to txt file</source>
        <translation>Als TXT-Datei speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import from txt file</source>
        <translation>Aus TXT-Datei importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load defaults</source>
        <translation>Standardnachrichten laden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open last working folder</source>
        <translation>Zuletzt verwendeten Ordner öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open install folder</source>
        <translation>Installationsordner öffnen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>

The file was moved to &quot;%1&quot;; the list starts from the default messages.</source>
        <translation>

Die Datei wurde nach „%1“ verschoben; die Liste beginnt mit den Standardnachrichten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

The list starts from the default messages.</source>
        <translation>

Die Liste beginnt mit den Standardnachrichten.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Enter a page title message</source>
        <translation>Geben Sie eine Titelnachricht ein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That search phrase has already been saved</source>
        <translation>Diese Nachricht ist bereits gespeichert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A message can be at most %1 characters long; this one has %2. It was not added.</source>
        <translation>Eine Nachricht darf höchstens %1 Zeichen lang sein; diese hat %2. Sie wurde nicht aufgenommen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A message cannot hold control characters such as NUL. It was not added.</source>
        <translation>Eine Nachricht darf keine Steuerzeichen wie NUL enthalten. Sie wurde nicht aufgenommen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The list is full: it holds at most %1 messages. Delete some to add more.</source>
        <translation>Die Liste ist voll: Sie fasst höchstens %1 Nachrichten. Löschen Sie einige, um weitere aufzunehmen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enter a page title message, or double-click one in the list</source>
        <translation>Geben Sie eine Titelnachricht ein oder doppelklicken Sie auf eine in der Liste</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Clear and delete all saved searches, this cannot be undone?</source>
        <translation>Alle gespeicherten Nachrichten löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 of the default messages were not added: the list holds at most %2 messages.</source>
        <translation>%1 der Standardnachrichten wurden nicht aufgenommen: Die Liste fasst höchstens %2 Nachrichten.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The data table is empty</source>
        <translation>Die Liste ist leer</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Importing %1 ...</source>
        <translation>%1 wird importiert ...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Skipped %1 line(s) longer than %2 characters.</source>
        <translation>%1 Zeile(n) mit mehr als %2 Zeichen übersprungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped %1 line(s) holding control characters such as NUL.</source>
        <translation>%1 Zeile(n) mit Steuerzeichen wie NUL übersprungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped %1 line(s): the list holds at most %2 messages.</source>
        <translation>%1 Zeile(n) übersprungen: Die Liste fasst höchstens %2 Nachrichten.</translation>
    </message>
</context>
<context>
    <name>ScriptTagDialog</name>
    <message>
        <location filename="../src/gui/output/ScriptTagDialog.cpp" line="+17"/>
        <source>Script file saved</source>
        <translation>Skriptdatei gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The script file is saved as %1. Upload it to your site, then put this tag in your page in place of the inline code:</source>
        <translation>Die Skriptdatei ist als %1 gespeichert. Laden Sie sie auf Ihre Website hoch und setzen Sie dann dieses Tag anstelle des eingebetteten Codes in Ihre Seite ein:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Script tag</source>
        <translation>Script-Tag</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../src/app/SingleInstance.cpp" line="+47"/>
        <source>The folder %1 is not a private folder of this user, so Quorble does not use it for its socket. A second start of Quorble cannot reach this one until the folder is removed.</source>
        <translation>Der Ordner %1 ist kein privater Ordner dieses Benutzers, daher verwendet Quorble ihn nicht für seinen Socket. Ein zweiter Start von Quorble kann diese Instanz erst erreichen, wenn der Ordner entfernt ist.</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Quorble cannot lock its files: %1 is in the way of its lock file and cannot be replaced. Remove it, then start Quorble again.</source>
        <translation>Quorble kann seine Dateien nicht sperren: %1 steht seiner Sperrdatei im Weg und kann nicht ersetzt werden. Entfernen Sie es und starten Sie Quorble erneut.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Quorble is already running with the files in %1, but it does not answer. Close it, then start Quorble again.</source>
        <translation>Quorble läuft bereits mit den Dateien in %1, antwortet aber nicht. Schließen Sie es und starten Sie Quorble erneut.</translation>
    </message>
</context>
<context>
    <name>SoundCatalog</name>
    <message>
        <location filename="../src/core/embed/SoundCatalog.cpp" line="+16"/>
        <source>slow spring board</source>
        <translation>langsames Sprungbrett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exquisite</source>
        <translation>erlesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to the point</source>
        <translation>auf den Punkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unconvinced</source>
        <translation>nicht überzeugt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unsure</source>
        <translation>unsicher</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>plucky</source>
        <translation>beherzt</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>quite impressed</source>
        <translation>recht beeindruckt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open ended</source>
        <translation>offenes Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light</source>
        <translation>leicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>don&apos;t think so</source>
        <translation>glaube nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>what friends are for</source>
        <translation>wozu Freunde da sind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>definite</source>
        <translation>eindeutig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not bad</source>
        <translation>nicht schlecht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pull out</source>
        <translation>Rückzug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long expected</source>
        <translation>lang erwartet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>good things happen</source>
        <translation>Gutes geschieht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>confident</source>
        <translation>zuversichtlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>case closed</source>
        <translation>Fall erledigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just like magic</source>
        <translation>wie von Zauberhand</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Sound %1 - %2</source>
        <translation>Ton %1 - %2</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <location filename="../src/gui/sounds/SoundPlayer.cpp" line="+72"/>
        <source>Sound preview is not available: sound support is not installed beside the program (the quorble_sound plug-in is missing).</source>
        <translation>Probehören ist nicht verfügbar: Die Tonunterstützung ist nicht mit dem Programm installiert (das Plugin quorble_sound fehlt).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sound could not be played: its address could not be reached (offline, or the server refused).</source>
        <translation>Der Ton konnte nicht abgespielt werden: Seine Adresse war nicht erreichbar (offline oder vom Server abgelehnt).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sound could not be played: the file is not a sound this program can play.</source>
        <translation>Der Ton konnte nicht abgespielt werden: Die Datei ist kein Ton, den dieses Programm abspielen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sound could not be played: no audio device was found.</source>
        <translation>Der Ton konnte nicht abgespielt werden: Es wurde kein Audiogerät gefunden.</translation>
    </message>
</context>
<context>
    <name>SoundRules</name>
    <message>
        <location filename="../src/core/sounds/SoundRules.cpp" line="+22"/>
        <source>You must enter the web link of your custom sound file. Example: %1</source>
        <translation>Bitte geben Sie den Weblink Ihrer eigenen Tondatei ein. Beispiel: %1</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <location filename="../src/gui/mainwindow/SoundSettingsPage.cpp" line="+40"/>
        <source>Enable not&amp;ification sound:</source>
        <translation>&amp;Benachrichtigungston:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable notification sound</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Play a notification sound when users leave your page to get even more attention</source>
        <translation>Einen Benachrichtigungston abspielen, wenn Besucher Ihre Seite verlassen, für noch mehr Aufmerksamkeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notification sound &amp;volume:</source>
        <translation>La&amp;utstärke:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You can specify the notification sound volume on the users computer</source>
        <translation>Sie können die Lautstärke des Tons auf dem Computer der Besucher festlegen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notification sound details:</source>
        <translation>Wiedergabe:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Control how often the notification sound occurs and the delay between each sound</source>
        <translation>Legen Sie fest, wie oft der Ton erklingt und wie lange zwischen den Tönen gewartet wird</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pl&amp;ay</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>and repea&amp;t</source>
        <translation>&amp;wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetitions</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>delayed &amp;every</source>
        <translation>&amp;alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delay between sounds (seconds)</source>
        <translation>Pause zwischen den Tönen (Sekunden)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>sec(s)</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play &amp;Sound</source>
        <translation>&amp;Probehören</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play the chosen sound</source>
        <translation>Gewählten Ton abspielen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;ustom sound file link:</source>
        <translation>Link zur &amp;eigenen Tondatei:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optionally use your own sound file. Enter the web link of your sound file. File must be in mp3 or wav format. Example: %1</source>
        <translation>Verwenden Sie auf Wunsch Ihre eigene Tondatei. Geben Sie den Weblink Ihrer Tondatei ein. Die Datei muss im Format MP3 oder WAV sein. Beispiel: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pla&amp;y Sound</source>
        <translation>Pr&amp;obehören</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play the custom sound file</source>
        <translation>Eigene Tondatei abspielen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Get f&amp;ree sounds here</source>
        <translation>Kostenlose Töne &amp;finden</translation>
    </message>
</context>
<context>
    <name>TabPreview</name>
    <message>
        <location filename="../src/gui/output/TabPreview.cpp" line="+56"/>
        <source>Another tab</source>
        <translation>Anderer Tab</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Tab preview</source>
        <translation>Tab-Vorschau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Return to the tab</source>
        <translation>Zurück zum Tab</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Page title in the preview</source>
        <translation>Seitentitel in der Vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My page</source>
        <translation>Meine Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The title of your page, as the preview&apos;s tab shows it</source>
        <translation>Der Titel Ihrer Seite, wie ihn der Tab der Vorschau zeigt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visitor&apos;s language in the preview</source>
        <translation>Sprache des Besuchers in der Vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language the visitor&apos;s browser asks for</source>
        <translation>Die Sprache, die der Browser des Besuchers anfordert</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Another language</source>
        <translation>Andere Sprache</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The preview plays once the settings are complete: %1</source>
        <translation>Die Vorschau spielt, sobald die Einstellungen vollständig sind: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play shows your page&apos;s tab while the visitor is on another one.</source>
        <translation>Abspielen zeigt den Tab Ihrer Seite, während der Besucher auf einem anderen ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The visitor left %1:%2 ago.</source>
        <translation>Der Besucher ist seit %1:%2 weg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back on the tab: the code sends the visitor to %1</source>
        <translation>Zurück auf dem Tab: Der Code schickt den Besucher zu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back on the tab: the page&apos;s own title again.</source>
        <translation>Zurück auf dem Tab: wieder der eigene Titel der Seite.</translation>
    </message>
</context>
<context>
    <name>TextFileDialogs</name>
    <message>
        <location filename="../src/gui/desktop/TextFileDialogs.cpp" line="+13"/>
        <source>Text Files (*.txt *.TXT)</source>
        <translation>Textdateien (*.txt *.TXT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>TextRules</name>
    <message>
        <location filename="../src/core/text/TextRules.cpp" line="+116"/>
        <source>Unrecognized file. You must load a file with the following extention: %1</source>
        <translation>Unbekannte Datei. Bitte laden Sie eine Datei mit folgender Endung: %1</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <location filename="../src/gui/online/UpdateNotice.cpp" line="+57"/>
        <source>Software Version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New Software Version Available</source>
        <translation>Neue Softwareversion verfügbar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There is a new version update available for download. Click the link below to learn how to download and install the latest version.</source>
        <translation>Eine neue Version steht zum Download bereit. Klicken Sie auf den Link unten, um zu erfahren, wie Sie die neueste Version herunterladen und installieren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installed Version:</source>
        <translation>Installierte Version:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Version: </source>
        <translation>Verfügbare Version: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here to Close Software and go to the Download Page</source>
        <translation>Software schließen und Download-Seite öffnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Installed Version: %1</source>
        <translation>Installierte Version: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Version: %1</source>
        <translation>Verfügbare Version: %1</translation>
    </message>
</context>
<context>
    <name>VisitorOptionsPage</name>
    <message>
        <location filename="../src/gui/mainwindow/VisitorOptionsPage.cpp" line="+38"/>
        <source>How often one visitor is alerted</source>
        <translation>Wie oft ein Besucher alarmiert wird</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days between alerts</source>
        <translation>Tage zwischen den Alarmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With &quot;Activate only once&quot;, &amp;just once per:</source>
        <translation>Bei „Nur einmal auslösen“ &amp;jeweils einmal:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>How often one visitor sees the alert: on every page they open, once until they close the browser, or once in so many days.</source>
        <translation>Wie oft ein Besucher den Alarm sieht: auf jeder Seite, die er öffnet, einmal bis zum Schließen des Browsers oder einmal in so vielen Tagen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Visitors whose system asks for less motion see the message once, without blinking. The sound still plays.</source>
        <translation>Besucher, deren System weniger Bewegung wünscht, sehen die Nachricht einmal, ohne Blinken. Der Ton wird trotzdem abgespielt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;top blinking and sound after</source>
        <translation>Blinken und &amp;Ton beenden nach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop after how long</source>
        <translation>Stoppen nach welcher Zeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When the visitor has been away this long, the tab stops blinking and the sound stops; the tab keeps showing the message.</source>
        <translation>Ist der Besucher so lange weg, hört der Tab auf zu blinken und der Ton verstummt; der Tab zeigt weiter die Nachricht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Redirect only visitors who saw the &amp;alert</source>
        <translation>Nur nach dem &amp;Alarm weiterleiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors who come back before the message appeared stay on your page, and so do visitors who come back with the Back button.</source>
        <translation>Besucher, die zurückkommen, bevor die Nachricht erschien, bleiben auf Ihrer Seite, ebenso Besucher, die mit der Zurück-Schaltfläche zurückkommen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sh&amp;ow several messages in turn</source>
        <translation>&amp;Mehrere Nachrichten im Wechsel zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The visitor&apos;s tab shows the page title message, then each of these in turn.</source>
        <translation>Der Tab des Besuchers zeigt die Titelnachricht, dann der Reihe nach jede dieser Nachrichten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotating messages</source>
        <translation>Wechselnde Nachrichten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add &amp;your own...</source>
        <translation>Eigene hinzu&amp;fügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit...</source>
        <translation>Bearbe&amp;iten...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add &amp;saved message...</source>
        <translation>Gespeicherte Nachricht hin&amp;zufügen...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A red dot on the tab&apos;s &amp;icon</source>
        <translation>&amp;Roter Punkt auf dem Tab-Symbol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>While the message shows, the icon in the visitor&apos;s tab gets a small red dot.</source>
        <translation>Solange die Nachricht zu sehen ist, erhält das Symbol im Tab des Besuchers einen kleinen roten Punkt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Browsers wake a hidden tab less often to save power. The visitor&apos;s tab then shows the right title whenever it wakes, instead of catching up step by step.</source>
        <translation>Browser wecken einen verborgenen Tab seltener, um Strom zu sparen. Der Tab des Besuchers zeigt dann bei jedem Aufwachen den richtigen Titel, statt Schritt für Schritt aufzuholen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tell your analytics when visitors come bac&amp;k</source>
        <translation>Rückkehr an Ihre Webanal&amp;yse melden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors see no difference. Your Google Tag Manager or GA4 hears when the message appears and when the visitor comes back, with how long they were away.</source>
        <translation>Besucher merken keinen Unterschied. Ihr Google Tag Manager oder GA4 erfährt, wann die Nachricht erscheint und wann der Besucher zurückkommt, und wie lange er weg war.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Use {title} for the page&apos;s own title</source>
        <translation>{title} d&amp;urch den Seitentitel ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Where a message says {title}, the visitor&apos;s tab shows your page&apos;s title in its place, for example &quot;Don&apos;t forget: {title}&quot;.</source>
        <translation>Wo in einer Nachricht {title} steht, zeigt der Tab des Besuchers stattdessen den Titel Ihrer Seite, zum Beispiel „Nicht vergessen: {title}“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Welcome visitors back for</source>
        <translation>&amp;Willkommensgruß für</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome time</source>
        <translation>Begrüßungsdauer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome message</source>
        <translation>Begrüßungstext</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A visitor who saw the message sees this in the tab on coming back, then your page&apos;s title. Not when the visitor is sent to the redirect address.</source>
        <translation>Ein Besucher, der die Nachricht gesehen hat, sieht bei der Rückkehr diesen Text im Tab, danach den Titel Ihrer Seite. Nicht, wenn der Besucher zur Weiterleitungsadresse geschickt wird.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Te&amp;xts in the visitor&apos;s language</source>
        <translation>Te&amp;xte in der Sprache des Besuchers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A visitor whose browser asks for one of these languages sees its text instead of the page title message.</source>
        <translation>Ein Besucher, dessen Browser eine dieser Sprachen anfordert, sieht deren Text statt der Titelnachricht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Messages by language</source>
        <translation>Nachrichten nach Sprache</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a language...</source>
        <translation>Sprache hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the language</source>
        <translation>Sprache entfernen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sound after the first click (readied &amp;quietly)</source>
        <translation>Ton nach erstem Klick v&amp;orbereiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some browsers, Safari among them, play no sound before the visitor has clicked on the page. The visitor&apos;s first click, key press or touch readies the sound without a sound, so the alert&apos;s sound can play later. Only with the notification sound on.</source>
        <translation>Manche Browser, darunter Safari, spielen keinen Ton ab, bevor der Besucher auf die Seite geklickt hat. Der erste Klick, Tastendruck oder das erste Tippen des Besuchers bereitet den Ton lautlos vor, sodass der Ton des Alarms später abgespielt werden kann. Nur mit eingeschaltetem Benachrichtigungston.</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+11"/>
        <source>Rotating message:</source>
        <translation>Wechselnde Nachricht:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A rotating message cannot be empty. To take it out of the list, use Remove.</source>
        <translation>Eine wechselnde Nachricht darf nicht leer sein. Um sie aus der Liste zu nehmen, verwenden Sie „Entfernen“.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The changed message does not fit: the settings file keeps at most 2047 characters of the rotating messages. Make it shorter, or remove another one first.</source>
        <translation>Die geänderte Nachricht passt nicht: Die Einstellungsdatei speichert höchstens 2047 Zeichen der wechselnden Nachrichten. Kürzen Sie sie oder entfernen Sie zuerst eine andere.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Language tag, = and the message, as in de=Komm zurück!</source>
        <translation>Sprach-Tag, = und die Nachricht, etwa de=Komm zurück!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a language and a message. Write a language tag such as de, fr-CA or zh-Hant, then = and the message, as in de=Komm zurück!</source>
        <translation>„%1“ ist keine Sprache mit Nachricht. Schreiben Sie ein Sprach-Tag wie de, fr-CA oder zh-Hant, dann = und die Nachricht, etwa de=Komm zurück!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is a message for &quot;%1&quot; already. Remove it first.</source>
        <translation>Für „%1“ gibt es bereits eine Nachricht. Entfernen Sie sie zuerst.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no room for another language: the settings file keeps at most 2047 characters of them. Remove one first.</source>
        <translation>Kein Platz für eine weitere Sprache: Die Einstellungsdatei speichert höchstens 2047 Zeichen davon. Entfernen Sie zuerst eine.</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>A calm tab for visitors who want less &amp;motion</source>
        <translation>Ruhiger Tab für weniger &amp;Bewegung</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Blink on time while the browser sa&amp;ves power</source>
        <translation>&amp;Pünktlich blinken trotz Stromsparen</translation>
    </message>
    <message>
        <location line="+108"/>
        <location line="+37"/>
        <source>&quot;%1&quot; is already one of the rotating messages.</source>
        <translation>„%1“ ist bereits eine der wechselnden Nachrichten.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>There is no room for another rotating message: the settings file keeps at most 2047 characters of them. Remove one first.</source>
        <translation>Kein Platz für eine weitere wechselnde Nachricht: Die Einstellungsdatei speichert höchstens 2047 Zeichen davon. Entfernen Sie zuerst eine.</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../src/gui/mainwindow/WelcomePage.cpp" line="+40"/>
        <source>News and update content</source>
        <translation>Neuigkeiten und Updates</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The news could not be loaded.</source>
        <translation>Die Neuigkeiten konnten nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This computer could not reach the Fernwick Software server: it may be offline, or the server may be busy. Everything else works offline: the Code Generator tab makes your code as usual.</source>
        <translation>Dieser Computer konnte den Server von Fernwick Software nicht erreichen: Er ist vielleicht offline, oder der Server ist ausgelastet. Alles andere funktioniert auch offline: Der Tab „Codegenerator“ erzeugt Ihren Code wie gewohnt.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Loading the news...</source>
        <translation>Neuigkeiten werden geladen...</translation>
    </message>
</context>
<context>
    <name>WidgetDesktop</name>
    <message>
        <location filename="../src/gui/desktop/WidgetDesktop.cpp" line="+43"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/app/main.cpp" line="+85"/>
        <source>Quorble cannot save files in its folder %1. Your settings and saved messages were read from there and are saved in %2 from now on.</source>
        <translation>Quorble kann in seinem Ordner %1 keine Dateien speichern. Ihre Einstellungen und gespeicherten Nachrichten wurden von dort gelesen und werden ab jetzt in %2 gespeichert.</translation>
    </message>
</context>
</TS>
