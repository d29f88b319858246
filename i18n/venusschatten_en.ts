<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Language</name>
    <message>
        <source>de</source>
        <extracomment>The ISO 639-1 code of the language of this catalogue.</extracomment>
        <translation>en</translation>
    </message>
</context>
</TS>
