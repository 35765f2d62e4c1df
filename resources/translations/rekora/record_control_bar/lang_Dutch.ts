<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl">
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Pauzeren (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Stoppen (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Schermafbeelding maken</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Automatisch stoppen</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Aantekenen</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>The recording was saved as %1, but it could not be added to the library.</source>
        <translation>De opname is opgeslagen als %1, maar kon niet aan de bibliotheek worden toegevoegd.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read back, so it was not added to the library. The file is kept.</source>
        <translation>De opname %1 kon niet worden teruggelezen en is daarom niet aan de bibliotheek toegevoegd. Het bestand blijft bewaard.</translation>
    </message>
    <message>
        <source>The recording did not start: the disk of the folder %1 is full.</source>
        <translation>De opname is niet gestart: de schijf van de map %1 is vol.</translation>
    </message>
    <message>
        <source>The recording did not start: the folder %1 cannot be written to. Choose another record folder in the settings.</source>
        <translation>De opname is niet gestart: er kan niet in de map %1 worden geschreven. Kies een andere opnamemap in de instellingen.</translation>
    </message>
    <message>
        <source>The recording did not start: its file %1 could not be written.</source>
        <translation>De opname is niet gestart: het bestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The disk is full, so the recording stopped.</source>
        <translation>De schijf is vol, dus de opname is gestopt.</translation>
    </message>
    <message>
        <source>The folder %1 can no longer be written to, so the recording stopped.</source>
        <translation>Er kan niet meer in de map %1 worden geschreven, dus de opname is gestopt.</translation>
    </message>
    <message>
        <source>The recording stopped because its file could not be written.</source>
        <translation>De opname is gestopt omdat het bestand niet kon worden geschreven.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1 and added to the library.</source>
        <translation>Wat tot dan toe is opgenomen, is opgeslagen als %1 en aan de bibliotheek toegevoegd.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1, but it could not be added to the library.</source>
        <translation>Wat tot dan toe is opgenomen, is opgeslagen als %1, maar kon niet aan de bibliotheek worden toegevoegd.</translation>
    </message>
    <message>
        <source>What was recorded until then is kept as %1, but it does not play, so it was not added to the library.</source>
        <translation>Wat tot dan toe is opgenomen, is bewaard als %1, maar kan niet worden afgespeeld en is daarom niet aan de bibliotheek toegevoegd.</translation>
    </message>
    <message>
        <source>Nothing of it could be kept.</source>
        <translation>Er kon niets van worden bewaard.</translation>
    </message>
</context>
<context>
    <name>record_task_barClass</name>
    <message>
        <source>Auto stop</source>
        <translation>Automatisch stoppen</translation>
    </message>
    <message>
        <source>Recording duration</source>
        <translation>Opnameduur</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>