#pragma once
// What the microphone and the system-sound cards share: a device list, a
// volume slider and an on/off button that drive one engine source at once.
// The subclasses name their engine calls and report their on/off signal.

#include "base_wgt.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

class record_audio_box : public base_wgt {
    Q_OBJECT
public:
    bool is_open() const;
    void get_current_devid_and_volume(QString& id, float& volume) const;
    void set_current_devid_and_volume(QString id, float volume);
    void set_current_check(bool check);
    void set_state_pixmap(bool open);

signals:
    void sig_change_dev(QString id);
    void sig_audio_more_option();

protected:
    struct parts {
        QWidget* main_wgt;
        QLabel* icon;
        QSlider* slider;
        QComboBox* list;
        QPushButton* button;
    };
    struct traits {
        const char* source_type;
        const char* open_picture;
        const char* close_picture;
        const char* last_choice_property;
        bool prefer_default_entry;  // after a refill
    };

    explicit record_audio_box(QWidget* parent);
    // Called by the subclass once its form is built.
    void set_up(const parts& p, const traits& t);

    // The engine source of this card.
    virtual void engine_change(const QString& id) = 0;
    virtual void engine_volume(float volume) = 0;
    virtual void engine_off() = 0;
    virtual void emit_is_open(bool open) = 0;
    virtual void retranslate() = 0;

    void reset_list();
    bool has_current() const;
    QString current_id() const;
    // The slider and the list follow the on/off state, and so does the picture.
    void follow_state(bool on);

    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

    parts m_ui{};
    traits m_traits{};

private:
    // The entries the card names itself, in the interface language.
    void retranslate_entries();
    void on_button_clicked(bool on);
    void on_device_chosen(int index);
    void set_border(const char* color);

    bool m_checked = false;
};
