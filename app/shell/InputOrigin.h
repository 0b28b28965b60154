#pragma once

#include <QObject>

// Whether the keyboard or the pointer gave the last input. A view that follows the keyboard's focus (a
// scrolling area bringing the focused item into view) asks it, so that the focus a press gives moves
// nothing under the pointer. Installed on the application as an event filter when made; it never handles
// an event.
class InputOrigin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool keyboard READ keyboard NOTIFY keyboardChanged)

public:
    explicit InputOrigin(QObject* parent = nullptr);

    // True once a key press (or a Tab move of the focus) came after the last press, release or touch of a
    // pointer; true too before any input, so that a view opened with its focus set shows it.
    bool keyboard() const { return mKeyboard; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void keyboardChanged();

private:
    void setKeyboard(bool keyboard);

    bool mKeyboard = true;
};
