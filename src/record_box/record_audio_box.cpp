/*
 * Runs one sound source card: a device list, an on/off button and a volume slider, whose widgets
 * come from set_up(), so that has to be called before anything else. reset_list() then fills the
 * list from the engine. User actions go to engine_change(), engine_volume() and engine_off(),
 * while values set by code are mostly kept from the list and slider handlers by signal blockers.
 * The last device chosen is remembered in a dynamic property named by the traits.
 */
#include "record_audio_box.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>

#include "record_box_engine.h"
#include "record_box_look.h"

namespace {

// Item data of the entry that opens the audio options dialog.
const char* const more_options = "More Options";
// Compared with the engine's own name under full_name_role, not with the displayed text, so it
// works in every language.
const char* const default_device = "Default Device";
// The full display name behind an elided entry text.
constexpr int full_name_role = Qt::UserRole + 1;

}  // namespace

record_audio_box::record_audio_box(QWidget* parent) : base_wgt(parent) {}

void record_audio_box::set_up(const parts& p, const traits& t) {
    m_ui = p;
    m_traits = t;
    m_ui.list->setProperty("combox", QStringLiteral("white"));
    record_box_look::use_plain_popup(m_ui.list);
    set_border(record_box_look::plain_border);
    connect(m_ui.list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &record_audio_box::on_device_chosen);
    // clicked comes from the user alone. The setChecked() calls in this class do not raise it, so
    // they never run on_button_clicked().
    connect(m_ui.button, &QPushButton::clicked, this, &record_audio_box::on_button_clicked);
    connect(m_ui.slider, &QSlider::valueChanged, this, [this](int v) { engine_volume(float(v)); });
}

bool record_audio_box::is_open() const {
    return m_ui.button->isChecked();
}

void record_audio_box::get_current_devid_and_volume(QString& id, float& volume) const {
    id = current_id();
    volume = float(m_ui.slider->value());
}

void record_audio_box::set_current_devid_and_volume(QString id, float volume) {
    {
        const QSignalBlocker block(m_ui.slider);
        m_ui.slider->setValue(int(volume));
    }
    {
        // Otherwise the index change would run on_device_chosen(), which switches the engine and
        // turns the button on even for a closed card.
        const QSignalBlocker block(m_ui.list);
        for (int i = 0; i < m_ui.list->count(); ++i) {
            if (m_ui.list->itemData(i).toString() == id) {
                m_ui.list->setCurrentIndex(i);
                setProperty(m_traits.last_choice_property, id);
            }
        }
    }
    // A closed card only remembers the choice; on_button_clicked() passes it to the engine when
    // the card is opened.
    if (m_ui.button->isChecked()) {
        engine_change(id);
        engine_volume(volume);
    }
}

void record_audio_box::set_current_check(bool check) {
    m_checked = check;
    set_border(check ? record_box_look::selected_border : record_box_look::plain_border);
}

void record_audio_box::set_state_pixmap(bool open) {
    m_ui.icon->setScaledContents(true);
    m_ui.icon->setPixmap(QPixmap(QLatin1String(open ? m_traits.open_picture : m_traits.close_picture)));
}

// Leaves the card closed, but with its list usable when there are devices; choosing one then opens
// it through on_device_chosen().
void record_audio_box::reset_list() {
    m_ui.button->setChecked(false);
    const QSignalBlocker block(m_ui.list);
    m_ui.list->clear();
    const QMap<QString, QString> devices =
        record_box_engine::current()->enum_audio_device_list(QLatin1String(m_traits.source_type));
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        // The engine's name stays the entry's key; the user reads it in their language.
        m_ui.list->addItem(record_box_look::elided_entry(m_ui.list, record_box_look::device_display_name(it.key())),
                           it.value());
        // Each device entry carries its id as normal data and the engine's name in this role, from
        // which retranslate_entries() makes the text anew.
        m_ui.list->setItemData(m_ui.list->count() - 1, it.key(), full_name_role);
    }
    const bool any = !devices.isEmpty();
    if (any)
        m_ui.list->addItem(tr("More Options"), QLatin1String(more_options));
    else
        m_ui.list->addItem(tr("Without Sound"));
    m_ui.list->setEnabled(any);
    m_ui.button->setEnabled(any);
    m_ui.slider->setEnabled(any);
    set_state_pixmap(any);
    if (m_traits.prefer_default_entry) {
        // Falls to the first entry when there is no default device, which with no devices at all
        // is "Without Sound".
        const int def = m_ui.list->findData(QLatin1String(default_device), full_name_role);
        m_ui.list->setCurrentIndex(def >= 0 ? def : 0);
    }
}

bool record_audio_box::has_current() const {
    return m_ui.list->currentIndex() >= 0;
}

QString record_audio_box::current_id() const {
    return m_ui.list->currentData().toString();
}

void record_audio_box::follow_state(bool on) {
    m_ui.slider->setEnabled(on);
    m_ui.list->setEnabled(on);
    set_state_pixmap(on);
}

void record_audio_box::on_button_clicked(bool on) {
    emit_is_open(on);
    if (on) {
        // With no device selected the new state has been announced, but the engine and the other
        // controls are left alone.
        if (!has_current())
            return;
        engine_change(current_id());
        engine_volume(float(m_ui.slider->value()));
    } else {
        engine_off();
    }
    follow_state(on);
}

void record_audio_box::on_device_chosen(int index) {
    const QString id = m_ui.list->itemData(index).toString();
    if (id != QLatin1String(more_options)) {
        // Remembered so that choosing "More Options" later can return to this device.
        setProperty(m_traits.last_choice_property, id);
        engine_change(id);
        m_ui.button->setChecked(true);
        emit sig_change_dev(id);
        return;
    }
    // The options entry is a command, not a device: go back to the device in use.
    {
        const QSignalBlocker block(m_ui.list);
        int back = m_ui.list->findData(property(m_traits.last_choice_property).toString());
        // An empty last choice names no device, so the default one is looked for instead, and
        // failing that the first entry is taken.
        if (back < 0 || property(m_traits.last_choice_property).toString().isEmpty())
            back = m_ui.list->findData(QLatin1String(default_device), full_name_role);
        m_ui.list->setCurrentIndex(back >= 0 ? back : 0);
    }
    // Sent after the list is back on a device, so a receiver that asks for the current id does not
    // get the "More Options" entry.
    emit sig_audio_more_option();
}

void record_audio_box::enterEvent(QEvent* event) {
    // A checked card keeps its selected border while the mouse passes over it.
    if (!m_checked)
        set_border(record_box_look::hover_border);
    base_wgt::enterEvent(event);
}

void record_audio_box::leaveEvent(QEvent* event) {
    if (!m_checked)
        set_border(record_box_look::plain_border);
    base_wgt::leaveEvent(event);
}

void record_audio_box::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        retranslate_entries();
    }
    base_wgt::changeEvent(event);
}

void record_audio_box::retranslate_entries() {
    for (int i = 0; i < m_ui.list->count(); ++i) {
        const QString name = m_ui.list->itemData(i, full_name_role).toString();
        const QString id = m_ui.list->itemData(i).toString();
        // Entries are told apart by their data, since the text is still in the old language. Ids
        // and names stay untouched, so the selection holds.
        if (id == QLatin1String(more_options))
            m_ui.list->setItemText(i, tr("More Options"));
        else if (!name.isEmpty())
            m_ui.list->setItemText(i, record_box_look::elided_entry(m_ui.list, record_box_look::device_display_name(name)));
        else if (id.isEmpty())
            m_ui.list->setItemText(i, tr("Without Sound"));
    }
}

void record_audio_box::set_border(const char* color) {
    m_ui.main_wgt->setStyleSheet(record_box_look::card_style(QLatin1String(color)));
}
