#!/usr/bin/env python3
# Fills the main window's catalogues from the table below after lupdate has
# refreshed the sources:  for each language: lupdate -no-obsolete <sources> -ts lang_X.ts; then ./translate.py
import os
import xml.etree.ElementTree as ET

LANGS = ["English", "simpleChinese", "Dutch", "French", "German", "Italian", "Polish", "Spanish"]
CODES = ["en", "zh_CN", "nl", "fr", "de", "it", "pl", "es"]

# source: [Chinese, Dutch, French, German, Italian, Polish, Spanish]
T = {
"Home": ["首页", "Start", "Accueil", "Start", "Home", "Start", "Inicio"],
"Files": ["文件", "Bestanden", "Fichiers", "Dateien", "File", "Pliki", "Archivos"],
"Screen": ["屏幕", "Scherm", "Écran", "Bildschirm", "Schermo", "Ekran", "Pantalla"],
"Window": ["窗口", "Venster", "Fenêtre", "Fenster", "Finestra", "Okno", "Ventana"],
"Audio": ["音频", "Audio", "Audio", "Audio", "Audio", "Dźwięk", "Audio"],
"Webcam": ["摄像头", "Webcam", "Webcam", "Webcam", "Webcam", "Kamera", "Cámara web"],
"Streaming": ["流媒体", "Streaming", "Streaming", "Streaming", "Streaming", "Transmisje", "Streaming"],
"More Tools": ["更多工具", "Meer tools", "Plus d'outils", "Weitere Tools", "Altri strumenti", "Więcej narzędzi", "Más herramientas"],
"Screenshot": ["截图", "Schermafbeelding", "Capture d'écran", "Bildschirmfoto", "Screenshot", "Zrzut ekranu", "Captura de pantalla"],
"Background Remover": ["背景移除", "Achtergrond verwijderen", "Suppression d'arrière-plan", "Hintergrund entfernen", "Rimozione sfondo", "Usuwanie tła", "Eliminar fondo"],
"Watermark Remover": ["水印移除", "Watermerk verwijderen", "Suppression de filigrane", "Wasserzeichen entfernen", "Rimozione filigrana", "Usuwanie znaku wodnego", "Eliminar marca de agua"],
"Video Converter": ["视频转换", "Videoconverter", "Convertisseur vidéo", "Videokonverter", "Convertitore video", "Konwerter wideo", "Convertidor de vídeo"],
"General": ["常规", "Algemeen", "Général", "Allgemein", "Generale", "Ogólne", "General"],
"Auto Stop": ["自动停止", "Automatisch stoppen", "Arrêt automatique", "Automatisch stoppen", "Arresto automatico", "Automatyczne zatrzymanie", "Parada automática"],
"Recording duration": ["录制时长", "Opnameduur", "Durée d'enregistrement", "Aufnahmedauer", "Durata registrazione", "Czas nagrywania", "Duración de grabación"],
"hh:mm:ss": ["hh:mm:ss"] * 7,
"One time": ["仅一次", "Eenmalig", "Une fois", "Einmalig", "Una volta", "Jednorazowo", "Una vez"],
"Always": ["始终", "Altijd", "Toujours", "Immer", "Sempre", "Zawsze", "Siempre"],
"Task Scheduler": ["定时任务", "Taakplanner", "Planificateur", "Aufgabenplaner", "Pianificazione", "Harmonogram", "Programador"],
"File Location:": ["文件位置：", "Bestandslocatie:", "Emplacement :", "Speicherort:", "Posizione file:", "Lokalizacja plików:", "Ubicación:"],
"Change File Location": ["更改文件位置", "Bestandslocatie wijzigen", "Changer l'emplacement", "Speicherort ändern", "Cambia posizione file", "Zmień lokalizację plików", "Cambiar ubicación"],
"Language": ["语言", "Taal", "Langue", "Sprache", "Lingua", "Język", "Idioma"],
"Help Center": ["帮助中心", "Helpcentrum", "Centre d'aide", "Hilfe-Center", "Centro assistenza", "Centrum pomocy", "Centro de ayuda"],
"Contact Us": ["联系我们", "Contact", "Nous contacter", "Kontakt", "Contattaci", "Kontakt", "Contáctenos"],
"Check for Updates": ["检查更新", "Controleren op updates", "Rechercher des mises à jour", "Nach Updates suchen", "Verifica aggiornamenti", "Sprawdź aktualizacje", "Buscar actualizaciones"],
"About Us": ["关于我们", "Over ons", "À propos", "Über uns", "Informazioni", "O nas", "Acerca de"],
"Hotkey is registered by other applications:": ["快捷键已被其他应用程序占用：", "Sneltoets is door andere programma's in gebruik genomen:", "Raccourci déjà utilisé par d'autres applications :", "Tastenkürzel ist von anderen Programmen belegt:", "Tasto di scelta rapida già usato da altre applicazioni:", "Skrót jest używany przez inne aplikacje:", "Atajo registrado por otras aplicaciones:"],
"Do you want to change the hotkey now?": ["是否立即更改快捷键？", "Wilt u de sneltoets nu wijzigen?", "Voulez-vous changer le raccourci maintenant ?", "Möchten Sie das Tastenkürzel jetzt ändern?", "Vuoi cambiare il tasto di scelta rapida ora?", "Czy chcesz teraz zmienić skrót?", "¿Desea cambiar el atajo ahora?"],
"OK": ["确定", "OK", "OK", "OK", "OK", "OK", "Aceptar"],
"Cancel": ["取消", "Annuleren", "Annuler", "Abbrechen", "Annulla", "Anuluj", "Cancelar"],
}

here = os.path.dirname(os.path.abspath(__file__))
for i, lang in enumerate(LANGS):
    path = os.path.join(here, "lang_%s.ts" % lang)
    tree = ET.parse(path)
    tree.getroot().set("language", CODES[i])
    for message in tree.iter("message"):
        source = message.find("source").text
        tr = message.find("translation")
        if source not in T:
            raise SystemExit("no translation for %r in %s" % (source, path))
        tr.text = source if lang == "English" else T[source][i - 1]
        tr.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
