#pragma once

#include <QFont>
#include <QObject>
#include <QString>

#include <optional>

// Shortens a text from its end until it fits a width in a font; no ellipsis is added. The output is
// recomputed whenever the text, the font or the width limit changes. GUI thread only.
class TextCutter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textCanged)
    Q_PROPERTY(int widthLimit READ widthLimit WRITE setWidthLimit NOTIFY widthLimitChanged)
    Q_PROPERTY(QString output READ output NOTIFY outputChanged)

public:
    explicit TextCutter(QObject* parent = nullptr);

    // The default font while none has been set.
    QFont font() const;
    void setFont(const QFont& font);
    QString text() const;
    void setText(const QString& text);
    int widthLimit() const;
    void setWidthLimit(int width);
    QString output() const;

signals:
    void fontChanged(QFont font, QPrivateSignal);
    void textCanged(QString text, QPrivateSignal);
    void widthLimitChanged(int width, QPrivateSignal);
    void outputChanged(QString text);

private:
    void updateOutput();
    void setOutput(const QString& output);

    int mWidthLimit = 0;
    std::optional<QFont> mFont;
    QString mText;
    QString mOutput;
};
