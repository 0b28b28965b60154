/*
 * Holds one footswitch function as a variant and gives views and device a common way to read and
 * change the fields that every kind shares. Getters and setters reach those fields through
 * std::visit, so no code here depends on the kind except the name table. Views and device reports
 * end in the same setters, which store a changed value, call announce() and then emit the field's
 * signal; the origin decides whether dataChanged goes out too. A second copy, mReported, follows
 * device reports and is what restoreReported() returns to.
 */
#include "footswitches/AbstractFootswitchFunction.h"

#include "log/Logger.h"

#include <array>
#include <variant>

namespace {

// Rows are matched to kinds by position alone. A kind added to the variant needs its row at the
// same place; a row short would still compile and leave null names at the end.
struct KindNames
{
    const char* name;
    const char* shortName;
};

// By the alternative index of zorv::FootswitchFunction.
constexpr std::array<KindNames, std::variant_size_v<zorv::FootswitchFunction>> kKindNames{{
    {"AMP CONTROL 1", "AMP CTRL 1"},
    {"AMP CONTROL 2", "AMP CTRL 2"},
    {"MIDI CC", "MIDI CC"},
    {"MIDI PC", "MIDI PC"},
    {"ON/OFF", "ON/OFF"},
    {"PARAMETER CHANGE", "PARAMETER"},
    {"TAP", "TAP"},
    {"TAP TUNER", "TAP TUNER"},
    {"TUNER", "TUNER"},
    {"MODE", "MODE"},
    {"SCENE", "SCENE"},
    {"LOOPER", "LOOPER"},
}};

// The explicit return type makes the visitor yield a reference into the variant instead of a copy.
// It compiles only while every kind has a colorA, and the reference holds as long as the variant
// keeps its kind.
zorv::RgbColor& storedColorA(zorv::FootswitchFunction& data)
{
    return std::visit([](auto& function) -> zorv::RgbColor& { return function.colorA; }, data);
}

zorv::RgbColor& storedColorB(zorv::FootswitchFunction& data)
{
    return std::visit([](auto& function) -> zorv::RgbColor& { return function.colorB; }, data);
}

zorv::FtswSwitchType& storedSwitchType(zorv::FootswitchFunction& data)
{
    return std::visit([](auto& function) -> zorv::FtswSwitchType& { return function.switchType; }, data);
}

zorv::LinkGroup& storedLinkGroup(zorv::FootswitchFunction& data)
{
    return std::visit([](auto& function) -> zorv::LinkGroup& { return function.linkGroup; }, data);
}

} // namespace

void warnFootswitchFunction(const std::string& text)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, text);
}

AbstractFootswitchFunction::AbstractFootswitchFunction(const zorv::FootswitchFunction& data, QObject* parent)
    : QObject(parent), mData(data), mReported(data)
{
}

QString AbstractFootswitchFunction::name() const
{
    return QString::fromLatin1(kKindNames.at(mData.index()).name);
}

QString AbstractFootswitchFunction::shortName() const
{
    return QString::fromLatin1(kKindNames.at(mData.index()).shortName);
}

QString AbstractFootswitchFunction::label() const
{
    return std::visit([](const auto& function) { return QString::fromStdString(function.customLabel); },
                      mData);
}

FootswitchColors::Rgb AbstractFootswitchFunction::colorA() const
{
    // The colour passes between the view's type and the device's by plain cast, here and in
    // setColorA(), so their values must stay in step. Switch type and link group work the same
    // way.
    return std::visit(
        [](const auto& function) { return static_cast<FootswitchColors::Rgb>(function.colorA); }, mData);
}

FootswitchColors::Rgb AbstractFootswitchFunction::colorB() const
{
    return std::visit(
        [](const auto& function) { return static_cast<FootswitchColors::Rgb>(function.colorB); }, mData);
}

SwitchTypes::ActivationMethod AbstractFootswitchFunction::switchType() const
{
    return std::visit(
        [](const auto& function) { return static_cast<SwitchTypes::ActivationMethod>(function.switchType); },
        mData);
}

bool AbstractFootswitchFunction::active() const
{
    return std::visit([](const auto& function) { return function.isActive; }, mData);
}

std::optional<zorv::FootswitchFunction> AbstractFootswitchFunction::data() const
{
    return mData;
}

SwitchLink::Link AbstractFootswitchFunction::switchLink() const
{
    return std::visit([](const auto& function) { return static_cast<SwitchLink::Link>(function.linkGroup); },
                      mData);
}

void AbstractFootswitchFunction::update(const zorv::FootswitchFunction& value)
{
    // Checked before anything is stored, so a refused value leaves the fields, mReported and the
    // count as they were.
    if (value.index() != mData.index()) {
        warnFootswitchFunction("AbstractFootswitchFunction update type mismatch");
        return;
    }
    if (!mRestoring) {
        mReported = value;
    }
    // Origin Device keeps announce() silent; otherwise each report would be sent back as an edit.
    // The setters are virtual, so a derived class's rules apply to reports too.
    std::visit(
        [this](const auto& function) {
            setLabel(QString::fromStdString(function.customLabel), DataOrigin::Device);
            setColorA(static_cast<FootswitchColors::Rgb>(function.colorA), DataOrigin::Device);
            setColorB(static_cast<FootswitchColors::Rgb>(function.colorB), DataOrigin::Device);
            setSwitchType(static_cast<SwitchTypes::ActivationMethod>(function.switchType),
                          DataOrigin::Device);
            setSwitchLink(static_cast<SwitchLink::Link>(function.linkGroup), DataOrigin::Device);
            setActive(function.isActive, DataOrigin::Device);
        },
        value);
    // Counted even when no field changed: a report equal to the held value emits no field signal
    // but still raises the count. It comes last, so a view that reacts to it reads the new fields.
    if (!mRestoring) {
        ++mReports;
        emit reportsChanged(mReports);
    }
}

void AbstractFootswitchFunction::restoreReported()
{
    // The derived classes' own fields come back through their own update.
    mRestoring = true;
    // A standard exception ends here so that mRestoring is cleared below. Left set, it would keep
    // later reports from being recorded or counted.
    try {
        const zorv::FootswitchFunction reported = mReported;
        update(reported);
    } catch (const std::exception& error) {
        warnFootswitchFunction(std::string("footswitch function: the reported value could not be restored: ") +
                               error.what());
    }
    mRestoring = false;
}

// Each field that differs sends the whole value once, in this order. If only label and active
// differ, dataChanged goes out twice: first with the new label and the old active, then with both
// new.
void AbstractFootswitchFunction::update(FootswitchColors::Rgb colorA, FootswitchColors::Rgb colorB,
                                        const QString& label, SwitchTypes::ActivationMethod method,
                                        SwitchLink::Link link, bool active)
{
    setColorA(colorA, DataOrigin::User);
    setColorB(colorB, DataOrigin::User);
    setLabel(label, DataOrigin::User);
    setSwitchType(method, DataOrigin::User);
    setSwitchLink(link, DataOrigin::User);
    setActive(active, DataOrigin::User);
}

void AbstractFootswitchFunction::setLabel(const QString& label, DataOrigin origin)
{
    // Upper-cased before the comparison, so "Solo" over a stored "SOLO" changes nothing and emits
    // nothing.
    std::string upper = label.toUpper().toStdString();
    std::string& stored = storedLabel();
    if (stored == upper) {
        return;
    }
    stored = std::move(upper);
    announce(origin);
    emit labelChanged(this->label());
}

void AbstractFootswitchFunction::setColorA(FootswitchColors::Rgb color, DataOrigin origin)
{
    const auto next = static_cast<zorv::RgbColor>(color);
    zorv::RgbColor& stored = storedColorA(mData);
    if (stored == next) {
        return;
    }
    // Stored before announce(), which sends all of mData and would otherwise send the old colour.
    stored = next;
    announce(origin);
    emit colorAChanged(colorA());
}

void AbstractFootswitchFunction::setColorB(FootswitchColors::Rgb color, DataOrigin origin)
{
    const auto next = static_cast<zorv::RgbColor>(color);
    zorv::RgbColor& stored = storedColorB(mData);
    if (stored == next) {
        return;
    }
    stored = next;
    announce(origin);
    emit colorBChanged(colorB());
}

void AbstractFootswitchFunction::setSwitchType(SwitchTypes::ActivationMethod method, DataOrigin origin)
{
    const auto next = static_cast<zorv::FtswSwitchType>(method);
    zorv::FtswSwitchType& stored = storedSwitchType(mData);
    if (stored == next) {
        return;
    }
    stored = next;
    announce(origin);
    emit switchTypeChanged(switchType());
}

void AbstractFootswitchFunction::setSwitchLink(SwitchLink::Link link, DataOrigin origin)
{
    const auto next = static_cast<zorv::LinkGroup>(link);
    zorv::LinkGroup& stored = storedLinkGroup(mData);
    if (stored == next) {
        return;
    }
    stored = next;
    announce(origin);
    emit switchLinkChanged(switchLink());
}

void AbstractFootswitchFunction::setActive(bool active, DataOrigin origin)
{
    bool& stored = storedActive();
    if (stored == active) {
        return;
    }
    stored = active;
    announce(origin);
    // Reads back through the virtual getter, so the signal carries what a view would read. The
    // parameter hides the method, hence this->.
    emit activeChanged(this->active());
}

void AbstractFootswitchFunction::announce(DataOrigin origin)
{
    if (origin == DataOrigin::User) {
        emit dataChanged(mData);
    }
}

// Writing through this reference emits nothing; the caller has to compare, announce and signal, as
// setLabel() does. The same goes for storedActive().
std::string& AbstractFootswitchFunction::storedLabel()
{
    return std::visit([](auto& function) -> std::string& { return function.customLabel; }, mData);
}

bool& AbstractFootswitchFunction::storedActive()
{
    return std::visit([](auto& function) -> bool& { return function.isActive; }, mData);
}
