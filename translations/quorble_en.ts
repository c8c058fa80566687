<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>DataFileCodec</name>
    <message>
        <location filename="../src/core/messages/DataFileCodec.cpp" line="+39"/>
        <source>File contains no data or corrupt file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmbedGenerator</name>
    <message>
        <location filename="../src/core/embed/EmbedGenerator.cpp" line="+25"/>
        <source>forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>20 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>50 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The activation delay value is invalid. Enter a number value. Example: 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Pulsating delay value is invalid. Enter a number value. Example: 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sound delay value is invalid. Enter a number value. Example: 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must enter a page title message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmbedOutput</name>
    <message>
        <location filename="../src/core/embed/EmbedOutput.cpp" line="+24"/>
        <source>The embed code is copied to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click the &quot;Generate Code&quot; button to generate the embed code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The redirect link field is emptly. Enter your redirect link and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../src/core/settings/IniFile.cpp" line="+163"/>
        <source>Unable to write to %1

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../src/core/files/SafeFile.cpp" line="+14"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>The file &quot;%1&quot; is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundCatalog</name>
    <message>
        <location filename="../src/core/embed/SoundCatalog.cpp" line="+60"/>
        <source>Sound %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundRules</name>
    <message>
        <location filename="../src/core/sounds/SoundRules.cpp" line="+22"/>
        <source>You must enter the web link of your custom sound file. Example: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextRules</name>
    <message>
        <location filename="../src/core/text/TextRules.cpp" line="+132"/>
        <source>Unrecognized file. You must load a file with the following extention: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
