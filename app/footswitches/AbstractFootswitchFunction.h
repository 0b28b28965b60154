#pragma once

#include "footswitches/FootswitchEnums.h"
#include "footswitches/FootswitchMetaTypes.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <utility>

// One function of a footswitch of the current preset, holding the function value as the device knows it.
// Edits from the views are stored, announced and also emitted whole in dataChanged, so that the list that
// owns the object sends them to the device; values reported by the device are stored and announced only.
// The value the device reported last is kept apart, so that an edit the device never confirms can be taken
// back. The kind of the held value never changes. GUI thread only.
class AbstractFootswitchFunction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString shortName READ shortName CONSTANT)
    Q_PROPERTY(QString label READ label WRITE writeLabel NOTIFY labelChanged)
    Q_PROPERTY(FootswitchColors::Rgb colorA READ colorA WRITE writeColorA NOTIFY colorAChanged)
    Q_PROPERTY(FootswitchColors::Rgb colorB READ colorB WRITE writeColorB NOTIFY colorBChanged)
    Q_PROPERTY(SwitchTypes::ActivationMethod switchType READ switchType WRITE writeSwitchType NOTIFY
                   switchTypeChanged)
    Q_PROPERTY(SwitchLink::Link switchLink READ switchLink WRITE writeSwitchLink NOTIFY switchLinkChanged)
    Q_PROPERTY(bool active READ active WRITE writeActive NOTIFY activeChanged)
    // How many values the device has reported for this function: a view that asked for an edit knows by
    // it that the device answered.
    Q_PROPERTY(int reports READ reports NOTIFY reportsChanged)

public:
    enum class DataOrigin
    {
        Device = 0,
        User = 1,
    };

    AbstractFootswitchFunction(const zorv::FootswitchFunction& data, QObject* parent);

    virtual QString name() const;
    virtual QString shortName() const;
    virtual QString label() const;
    virtual FootswitchColors::Rgb colorA() const;
    virtual FootswitchColors::Rgb colorB() const;
    virtual SwitchTypes::ActivationMethod switchType() const;
    virtual bool active() const;
    // What the owning list sends for this function; none for a placeholder.
    virtual std::optional<zorv::FootswitchFunction> data() const;
    virtual SwitchLink::Link switchLink() const;

    // A value reported by the device; one of another kind is refused with a warning.
    virtual void update(const zorv::FootswitchFunction& value);
    // Goes back to the value the device reported last (the one it was made from until then), announcing
    // the fields that change and sending nothing: for edits the device did not confirm.
    Q_INVOKABLE void restoreReported();
    int reports() const { return mReports; }
    // Copies the common fields of another function of the same footswitch, as edits from the views.
    virtual void update(FootswitchColors::Rgb colorA, FootswitchColors::Rgb colorB, const QString& label,
                        SwitchTypes::ActivationMethod method, SwitchLink::Link link, bool active);

    // Labels are stored upper-cased, whatever their origin.
    virtual void setLabel(const QString& label, DataOrigin origin);
    virtual void setColorA(FootswitchColors::Rgb color, DataOrigin origin);
    virtual void setColorB(FootswitchColors::Rgb color, DataOrigin origin);
    virtual void setSwitchType(SwitchTypes::ActivationMethod method, DataOrigin origin);
    virtual void setSwitchLink(SwitchLink::Link link, DataOrigin origin);
    virtual void setActive(bool active, DataOrigin origin);

signals:
    void labelChanged(QString label);
    void colorAChanged(FootswitchColors::Rgb color);
    void colorBChanged(FootswitchColors::Rgb color);
    void switchTypeChanged(SwitchTypes::ActivationMethod type);
    void activeChanged(bool active);
    void switchLinkChanged(SwitchLink::Link group);
    void dataChanged(zorv::FootswitchFunction data);
    void reportsChanged(int reports);

protected:
    zorv::FootswitchFunction& value() { return mData; }
    const zorv::FootswitchFunction& value() const { return mData; }

    // Sends the whole held value when the change came from the views.
    void announce(DataOrigin origin);

    // The setter rule of an own field: stores the value and, when it changed, sends the held value for an
    // edit from the views. True when it changed, so that the caller announces the field.
    template <typename Field>
    bool storeField(Field& field, Field next, DataOrigin origin)
    {
        if (field == next) {
            return false;
        }
        field = std::move(next);
        announce(origin);
        return true;
    }

    // The stored common fields, whatever the kind.
    std::string& storedLabel();
    bool& storedActive();

private:
    // Property writes come from the views and run the virtual setters, so a derived class's rules apply.
    void writeLabel(const QString& label) { setLabel(label, DataOrigin::User); }
    void writeColorA(FootswitchColors::Rgb color) { setColorA(color, DataOrigin::User); }
    void writeColorB(FootswitchColors::Rgb color) { setColorB(color, DataOrigin::User); }
    void writeSwitchType(SwitchTypes::ActivationMethod method) { setSwitchType(method, DataOrigin::User); }
    void writeSwitchLink(SwitchLink::Link link) { setSwitchLink(link, DataOrigin::User); }
    void writeActive(bool active) { setActive(active, DataOrigin::User); }

    zorv::FootswitchFunction mData;
    zorv::FootswitchFunction mReported;
    int mReports = 0;
    bool mRestoring = false;
};

// The log line of a footswitch function object, in the application log's backend category.
void warnFootswitchFunction(const std::string& text);
