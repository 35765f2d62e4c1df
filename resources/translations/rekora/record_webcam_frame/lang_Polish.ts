<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl">
<context>
    <name>desktop_webcam_preview</name>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Przesuń obraz kamery do zaznaczonego obszaru.</translation>
    </message>
    <message>
        <source>The webcam offers no resolution to record with.</source>
        <translation>Kamera nie oferuje żadnej rozdzielczości do nagrywania.</translation>
    </message>
</context>
<context>
    <name>record_webcam_frame</name>
    <message>
        <source>Webcam:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Dźwięk systemu:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Zmień lokalizację pliku</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Bez kamery</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Bez mikrofonu</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Bez głośnika</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Bez rozdzielczości</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Bez dźwięku</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>choose dir</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>No webcam was found. Connect one and open this page again.</source>
        <translation>Nie znaleziono kamery. Podłącz kamerę i otwórz tę stronę ponownie.</translation>
    </message>
</context>
<context>
    <name>webcam_display</name>
    <message>
        <source>webcam_display</source>
        <translation>Podgląd kamery</translation>
    </message>
</context>
</TS>