#!/usr/bin/env python3
# Refreshes the catalogues of the sound page's and the webcam page's areas from
# their sources (lupdate) and fills them from the table below:  ./translate.py
import os, subprocess, sys
import xml.etree.ElementTree as ET

LANGS = ["English", "simpleChinese", "Dutch", "French", "German", "Italian", "Polish", "Spanish"]
LANG_CODES = {"English": "en", "simpleChinese": "zh_CN", "Dutch": "nl", "French": "fr", "German": "de",
              "Italian": "it", "Polish": "pl", "Spanish": "es"}

# Translations in the order of LANGS without English.
T = {
"Audio Display": ["音频显示", "Geluidsweergave", "Affichage audio", "Audio-Anzeige", "Visualizzazione audio",
    "Podgląd dźwięku", "Visualización de audio"],
"Rekora": ["Rekora"] * 7,
"webcam_display": ["摄像头预览", "Webcamweergave", "Aperçu de la webcam", "Webcam-Vorschau", "Anteprima webcam",
    "Podgląd kamery", "Vista de la cámara web"],
"Webcam:": ["摄像头：", "Webcam:", "Webcam :", "Webcam:", "Webcam:", "Kamera:", "Cámara web:"],
"Resolution:": ["分辨率：", "Resolutie:", "Résolution :", "Auflösung:", "Risoluzione:", "Rozdzielczość:",
    "Resolución:"],
"System Sound:": ["系统声音：", "Systeemgeluid:", "Son du système :", "Systemton:", "Audio di sistema:",
    "Dźwięk systemu:", "Sonido del sistema:"],
"Microphone:": ["麦克风：", "Microfoon:", "Microphone :", "Mikrofon:", "Microfono:", "Mikrofon:", "Micrófono:"],
"File Location:": ["文件位置：", "Bestandslocatie:", "Emplacement :", "Speicherort:", "Percorso file:",
    "Lokalizacja pliku:", "Ubicación del archivo:"],
"Change File Location": ["更改文件位置", "Bestandslocatie wijzigen", "Changer l'emplacement",
    "Speicherort ändern", "Cambia percorso file", "Zmień lokalizację pliku", "Cambiar ubicación del archivo"],
"Without Webcam": ["无摄像头", "Geen webcam", "Sans webcam", "Ohne Webcam", "Senza webcam", "Bez kamery",
    "Sin cámara web"],
"Without Resolution": ["无分辨率", "Geen resolutie", "Sans résolution", "Ohne Auflösung", "Senza risoluzione",
    "Bez rozdzielczości", "Sin resolución"],
"Without Microphone": ["无麦克风", "Geen microfoon", "Sans microphone", "Ohne Mikrofon", "Senza microfono",
    "Bez mikrofonu", "Sin micrófono"],
"Without Sound": ["无声音", "Geen geluid", "Sans son", "Ohne Ton", "Senza audio", "Bez dźwięku", "Sin sonido"],
"Without Speaker": ["无扬声器", "Geen luidspreker", "Sans haut-parleur", "Ohne Lautsprecher",
    "Senza altoparlante", "Bez głośnika", "Sin altavoz"],
"More Options": ["更多选项", "Meer opties", "Plus d'options", "Weitere Optionen", "Altre opzioni",
    "Więcej opcji", "Más opciones"],
"choose dir": ["选择文件夹", "Map kiezen", "Choisir un dossier", "Ordner wählen", "Scegli cartella",
    "Wybierz folder", "Elegir carpeta"],
"You need to move the camera into the selection range.": [
    "您需要将摄像头画面移动到录制区域内。",
    "Verplaats het camerabeeld naar het opnamegebied.",
    "Vous devez déplacer la caméra dans la zone sélectionnée.",
    "Verschieben Sie das Kamerabild in den ausgewählten Bereich.",
    "Sposta la webcam all'interno dell'area selezionata.",
    "Przesuń obraz kamery do zaznaczonego obszaru.",
    "Debe mover la cámara dentro del área seleccionada."],
"No webcam was found. Connect one and open this page again.": [
    "未找到摄像头。请连接摄像头后重新打开此页面。",
    "Er is geen webcam gevonden. Sluit er een aan en open deze pagina opnieuw.",
    "Aucune webcam n'a été trouvée. Branchez-en une et rouvrez cette page.",
    "Es wurde keine Webcam gefunden. Schließen Sie eine an und öffnen Sie diese Seite erneut.",
    "Nessuna webcam trovata. Collegane una e riapri questa pagina.",
    "Nie znaleziono kamery. Podłącz kamerę i otwórz tę stronę ponownie.",
    "No se encontró ninguna cámara web. Conecte una y vuelva a abrir esta página."],
"The webcam offers no resolution to record with.": [
    "摄像头没有可用于录制的分辨率。",
    "De webcam biedt geen resolutie om mee op te nemen.",
    "La webcam ne propose aucune résolution pour l'enregistrement.",
    "Die Webcam bietet keine Auflösung für die Aufnahme an.",
    "La webcam non offre alcuna risoluzione per registrare.",
    "Kamera nie oferuje żadnej rozdzielczości do nagrywania.",
    "La cámara web no ofrece ninguna resolución para grabar."],
}

here = os.path.dirname(os.path.abspath(__file__))
top = os.path.abspath(os.path.join(here, "..", "..", "..", ".."))
missing = []
for area in ["record_music_frame", "record_webcam_frame"]:
    src = os.path.join(top, "src", area)
    files = sorted(os.path.join(src, f) for f in os.listdir(src) if f.endswith((".cpp", ".h", ".ui")))
    folder = os.path.join(here, "..", area)
    os.makedirs(folder, exist_ok=True)
    for lang in LANGS:
        path = os.path.join(folder, "lang_%s.ts" % lang)
        subprocess.run(["lupdate", "-silent", "-no-obsolete", "-locations", "none"] + files + ["-ts", path],
                       check=True)
        tree = ET.parse(path)
        root = tree.getroot()
        root.set("language", LANG_CODES[lang])
        # Only this area's own classes: lupdate also reads the headers the sources include.
        own = {os.path.splitext(os.path.basename(f))[0] for f in files}
        for ctx in list(root.findall("context")):
            name = ctx.find("name").text
            if name not in own and name.removesuffix("Class") not in own:
                root.remove(ctx)
        for msg in root.iter("message"):
            source = msg.find("source").text
            tr = msg.find("translation")
            if lang == "English":
                text = source
            elif source in T:
                text = T[source][LANGS.index(lang) - 1]
            else:
                missing.append((lang, source))
                continue
            tr.text = text
            tr.attrib.pop("type", None)
        tree.write(path, encoding="utf-8", xml_declaration=True)
if missing:
    sys.exit("untranslated: %r" % missing)
