<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>capturescreen_messagebox</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Schermafbeelding gekopieerd naar het klembord.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>Niet meer weergeven</translation>
    </message>
</context>
<context>
    <name>record_gmain</name>
    <message>
        <source>Already recording scheduled. Want to proceed with new recording? If yes, current schedule discarded if overlap with new recording.</source>
        <translation>Er is al een opname gepland. Wilt u doorgaan met een nieuwe opname? Zo ja, dan wordt de huidige planning geschrapt als deze overlapt met de nieuwe opname.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Venster tonen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>While recording is ongoing, are you sure to exit the program? Note that recorded files will still be saved even if halted.)</source>
        <translation>Er wordt opgenomen. Weet u zeker dat u het programma wilt afsluiten? De opgenomen bestanden worden toch bewaard.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be written. Until it can, recordings and screenshots are saved in %2; your setting is kept.</source>
        <translation>Er kan niet worden geschreven in de opnamemap %1. Zolang dat zo is, worden opnamen en schermafbeeldingen opgeslagen in %2; uw instelling blijft behouden.</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended has been recovered and added to the library: %1</source>
        <translation>Een opname die niet was voltooid toen Rekora de vorige keer werd afgesloten, is hersteld en aan de bibliotheek toegevoegd: %1</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended could not be recovered; the file is kept: %1</source>
        <translation>Een opname die niet was voltooid toen Rekora de vorige keer werd afgesloten, kon niet worden hersteld; het bestand blijft bewaard: %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended have been recovered and added to the library: %1</source>
        <translation>Opnamen die niet waren voltooid toen Rekora de vorige keer werd afgesloten, zijn hersteld en aan de bibliotheek toegevoegd: %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended could not be recovered; the files are kept: %1</source>
        <translation>Opnamen die niet waren voltooid toen Rekora de vorige keer werd afgesloten, konden niet worden hersteld; de bestanden blijven bewaard: %1</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings were kept. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>Het bibliotheekbestand was beschadigd, daarom heeft Rekora een nieuw bestand gemaakt. Uw instellingen zijn behouden. Behouden bibliotheekitems: %1. Het beschadigde bestand is bewaard als %2</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings could not be read and are back to the defaults. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>Het bibliotheekbestand was beschadigd, daarom heeft Rekora een nieuw bestand gemaakt. Uw instellingen konden niet worden gelezen en zijn teruggezet naar de standaardwaarden. Behouden bibliotheekitems: %1. Het beschadigde bestand is bewaard als %2</translation>
    </message>
    <message>
        <source>Library changes kept from the last run could not be read and were not applied. The file is kept as %1</source>
        <translation>Bibliotheekwijzigingen die uit de vorige sessie waren bewaard, konden niet worden gelezen en zijn niet toegepast. Het bestand is bewaard als %1</translation>
    </message>
    <message>
        <source>The scheduled recording settings could not be read and are back to the defaults. The file is kept as %1</source>
        <translation>De instellingen van de geplande opname konden niet worden gelezen en zijn teruggezet naar de standaardwaarden. Het bestand is bewaard als %1</translation>
    </message>
    <message>
        <source>Your settings cannot be read now (the library file is in use by another program). Until they can, Rekora uses the default settings: recordings are saved in %1 as %2.</source>
        <translation>Uw instellingen kunnen nu niet worden gelezen (het bibliotheekbestand wordt door een ander programma gebruikt). Tot die tijd gebruikt Rekora de standaardinstellingen: opnamen worden opgeslagen in %1 als %2.</translation>
    </message>
</context>
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Databasetabel succesvol aangemaakt!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Aanmaken van de databasetabel is mislukt!
</translation>
    </message>
</context>
<context>
    <name>disk_write</name>
    <message>
        <source>The screenshot could not be saved: the disk is full. It is still on the clipboard.</source>
        <translation>De schermafbeelding kon niet worden opgeslagen: de schijf is vol. Ze staat nog op het klembord.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: the folder %1 cannot be written to. It is still on the clipboard.</source>
        <translation>De schermafbeelding kon niet worden opgeslagen: er kan niet in de map %1 worden geschreven. Ze staat nog op het klembord.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved in %1. It is still on the clipboard.</source>
        <translation>De schermafbeelding kon niet worden opgeslagen in %1. Ze staat nog op het klembord.</translation>
    </message>
</context>
</TS>