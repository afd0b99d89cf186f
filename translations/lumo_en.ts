<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TLVRender</name>
    <message>
        <source>측정 시간</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>GPS 좌표</source>
        <translation>GPS position</translation>
    </message>
    <message>
        <source>측정 장비</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>시리얼 번호</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>측정 주파수(MHz)</source>
        <translation>Frequency(MHz)</translation>
    </message>
    <message>
        <source>측정거리(m)</source>
        <translation>Distance(m)</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>케이블 모델</source>
        <translation>Cable model</translation>
    </message>
    <message>
        <source>전파 속도</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>케이블 손실</source>
        <translation>Cable loss</translation>
    </message>
    <message>
        <source>Span(MHz)</source>
        <translation>Span(MHz)</translation>
    </message>
</context>
<context>
    <name>ViewerCommandLine</name>
    <message>
        <source>Viewer for the sweep files of a cable-and-antenna analyzer. A later start hands its files to the window that is already open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement files to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
