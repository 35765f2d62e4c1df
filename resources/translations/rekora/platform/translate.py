#!/usr/bin/env python3
# Fills the platform area's catalogues from the table below after lupdate has
# refreshed the sources:  for each language: lupdate -no-obsolete <sources> -ts lang_X.ts; then ./translate.py
import os, sys
import xml.etree.ElementTree as ET

LANGS = ["English", "simpleChinese", "Dutch", "French", "German", "Italian", "Polish", "Spanish"]

T = {
"No download address is set for the sound driver.": [
    "未设置声音驱动的下载地址。",
    "Er is geen downloadadres ingesteld voor het geluidsstuurprogramma.",
    "Aucune adresse de téléchargement n'est définie pour le pilote audio.",
    "Für den Audiotreiber ist keine Downloadadresse eingestellt.",
    "Non è impostato alcun indirizzo di download per il driver audio.",
    "Nie ustawiono adresu pobierania sterownika dźwięku.",
    "No hay ninguna dirección de descarga configurada para el controlador de sonido."],
"The sound driver can only be downloaded over a secure (https) connection.": [
    "声音驱动只能通过安全的 (https) 连接下载。",
    "Het geluidsstuurprogramma kan alleen via een beveiligde (https) verbinding worden gedownload.",
    "Le pilote audio ne peut être téléchargé que par une connexion sécurisée (https).",
    "Der Audiotreiber kann nur über eine sichere (https) Verbindung heruntergeladen werden.",
    "Il driver audio può essere scaricato solo tramite una connessione sicura (https).",
    "Sterownik dźwięku można pobrać tylko przez bezpieczne połączenie (https).",
    "El controlador de sonido solo se puede descargar mediante una conexión segura (https)."],
"Download error, please check your network and click OK to download again.": [
    "下载出错，请检查网络后点击“确定”重新下载。",
    "Downloadfout. Controleer uw netwerk en klik op OK om opnieuw te downloaden.",
    "Erreur de téléchargement. Vérifiez votre réseau et cliquez sur OK pour télécharger à nouveau.",
    "Downloadfehler. Bitte prüfen Sie Ihr Netzwerk und klicken Sie auf OK, um erneut herunterzuladen.",
    "Errore di download. Controlla la rete e fai clic su OK per scaricare di nuovo.",
    "Błąd pobierania. Sprawdź połączenie sieciowe i kliknij OK, aby pobrać ponownie.",
    "Error de descarga. Compruebe su red y haga clic en Aceptar para descargar de nuevo."],
"The download of the sound driver was cancelled.": [
    "声音驱动的下载已取消。",
    "Het downloaden van het geluidsstuurprogramma is geannuleerd.",
    "Le téléchargement du pilote audio a été annulé.",
    "Der Download des Audiotreibers wurde abgebrochen.",
    "Il download del driver audio è stato annullato.",
    "Pobieranie sterownika dźwięku zostało anulowane.",
    "Se canceló la descarga del controlador de sonido."],
"The downloaded sound driver failed its integrity check and was not installed.": [
    "下载的声音驱动未通过完整性校验，未安装。",
    "Het gedownloade geluidsstuurprogramma heeft de integriteitscontrole niet doorstaan en is niet geïnstalleerd.",
    "Le pilote audio téléchargé n'a pas passé le contrôle d'intégrité et n'a pas été installé.",
    "Der heruntergeladene Audiotreiber hat die Integritätsprüfung nicht bestanden und wurde nicht installiert.",
    "Il driver audio scaricato non ha superato il controllo di integrità e non è stato installato.",
    "Pobrany sterownik dźwięku nie przeszedł kontroli integralności i nie został zainstalowany.",
    "El controlador de sonido descargado no superó la comprobación de integridad y no se instaló."],
"The sound driver could not be saved to the temporary folder.": [
    "无法将声音驱动保存到临时文件夹。",
    "Het geluidsstuurprogramma kon niet in de tijdelijke map worden opgeslagen.",
    "Le pilote audio n'a pas pu être enregistré dans le dossier temporaire.",
    "Der Audiotreiber konnte nicht im temporären Ordner gespeichert werden.",
    "Impossibile salvare il driver audio nella cartella temporanea.",
    "Nie udało się zapisać sterownika dźwięku w folderze tymczasowym.",
    "No se pudo guardar el controlador de sonido en la carpeta temporal."],
"The sound driver archive could not be unpacked; nothing was installed.": [
    "无法解压声音驱动压缩包，未安装任何内容。",
    "Het archief van het geluidsstuurprogramma kon niet worden uitgepakt; er is niets geïnstalleerd.",
    "L'archive du pilote audio n'a pas pu être décompressée ; rien n'a été installé.",
    "Das Archiv des Audiotreibers konnte nicht entpackt werden; es wurde nichts installiert.",
    "Impossibile estrarre l'archivio del driver audio; non è stato installato nulla.",
    "Nie udało się rozpakować archiwum sterownika dźwięku; niczego nie zainstalowano.",
    "No se pudo descomprimir el archivo del controlador de sonido; no se instaló nada."],
"The sound driver archive does not contain the driver; nothing was installed.": [
    "声音驱动压缩包中没有驱动，未安装任何内容。",
    "Het archief bevat het geluidsstuurprogramma niet; er is niets geïnstalleerd.",
    "L'archive ne contient pas le pilote audio ; rien n'a été installé.",
    "Das Archiv enthält den Audiotreiber nicht; es wurde nichts installiert.",
    "L'archivio non contiene il driver audio; non è stato installato nulla.",
    "Archiwum nie zawiera sterownika dźwięku; niczego nie zainstalowano.",
    "El archivo no contiene el controlador de sonido; no se instaló nada."],
"The sound driver was not installed: administrator permission was refused or copying failed.": [
    "声音驱动未安装：管理员权限被拒绝或复制失败。",
    "Het geluidsstuurprogramma is niet geïnstalleerd: beheerdersrechten zijn geweigerd of het kopiëren is mislukt.",
    "Le pilote audio n'a pas été installé : l'autorisation d'administrateur a été refusée ou la copie a échoué.",
    "Der Audiotreiber wurde nicht installiert: Die Administratorberechtigung wurde verweigert oder das Kopieren ist fehlgeschlagen.",
    "Il driver audio non è stato installato: l'autorizzazione di amministratore è stata negata o la copia non è riuscita.",
    "Sterownik dźwięku nie został zainstalowany: odmówiono uprawnień administratora lub kopiowanie się nie powiodło.",
    "El controlador de sonido no se instaló: se denegó el permiso de administrador o falló la copia."],
"hotkey_msgbox": [
    "快捷键提示",
    "Sneltoetsmelding",
    "Message de raccourci",
    "Tastenkürzel-Hinweis",
    "Messaggio tasti di scelta rapida",
    "Komunikat skrótu klawiszowego",
    "Mensaje de teclas de acceso rápido"],
"Downloading the sound driver…": [
    "正在下载声音驱动…",
    "Het geluidsstuurprogramma wordt gedownload…",
    "Téléchargement du pilote audio…",
    "Der Audiotreiber wird heruntergeladen…",
    "Download del driver audio in corso…",
    "Pobieranie sterownika dźwięku…",
    "Descargando el controlador de sonido…"],
"Cancel": ["取消", "Annuleren", "Annuler", "Abbrechen", "Annulla", "Anuluj", "Cancelar"],
"If you need to record desktop sound, you need to install the blackHole plug-in.": [
    "如需录制桌面声音，需要安装 blackHole 插件。",
    "Om het bureaubladgeluid op te nemen, moet u de blackHole-plug-in installeren.",
    "Pour enregistrer le son du bureau, vous devez installer le module blackHole.",
    "Um den Desktop-Ton aufzunehmen, müssen Sie das blackHole-Plug-in installieren.",
    "Per registrare l'audio del desktop è necessario installare il plug-in blackHole.",
    "Aby nagrywać dźwięk pulpitu, musisz zainstalować wtyczkę blackHole.",
    "Para grabar el sonido del escritorio, debe instalar el complemento blackHole."],
"OK": ["确定", "OK", "OK", "OK", "OK", "OK", "Aceptar"],
}

LANG_CODES = {"English": "en", "simpleChinese": "zh_CN", "Dutch": "nl", "French": "fr", "German": "de",
              "Italian": "it", "Polish": "pl", "Spanish": "es"}

here = os.path.dirname(os.path.abspath(__file__))
missing = []
for lang in LANGS:
    path = os.path.join(here, "lang_%s.ts" % lang)
    tree = ET.parse(path)
    root = tree.getroot()
    root.set("language", LANG_CODES[lang])
    for msg in root.iter("message"):
        src = msg.find("source").text
        tr = msg.find("translation")
        if lang == "English":
            text = src
        elif src in T:
            text = T[src][LANGS.index(lang) - 1]
        else:
            missing.append((lang, src))
            continue
        tr.text = text
        tr.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
if missing:
    sys.exit("untranslated: %r" % missing)
