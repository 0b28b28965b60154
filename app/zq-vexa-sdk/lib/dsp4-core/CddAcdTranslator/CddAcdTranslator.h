#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdDatabase.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

namespace zorv {

// A control of a unit's control definition and the parameter of the same control id in its unit
// definition. A control without a parameter comes with a default parameter (empty control type), which
// the conversions refuse or show as "?".
struct UiElementAcdParameterPair
{
    UiElement uiElement;
    AcdParameter acdParameter;
};

// The control translator: pairs each control of a unit's control definition with the parameter of the
// same control id in its unit definition, and converts the parameter's values between the wire value the
// device stores and the display data a view shows. It owns the one definition database of a device object.
//
// The database is read from the device worker and from application threads while the worker may still
// store definitions, so every access goes through a readers-writer lock: stores hold it exclusively,
// reads share it. Results are copies; nothing returned refers into the database.
//
// Unknown unit ids and control ids throw zorv::Exception, except where an operation says otherwise.
class CddAcdTranslator
{
public:
    // Reads both lists into the database; texts that cannot be read are logged and skipped.
    CddAcdTranslator(const std::vector<const char*>& cddList, const std::vector<const char*>& acdList);
    // Reads from the shared, already parsed catalogue; what this translator stores stays its own.
    explicit CddAcdTranslator(std::shared_ptr<const CddAcdDatabase> catalogue);

    CddAcdTranslator(const CddAcdTranslator&) = delete;
    CddAcdTranslator& operator=(const CddAcdTranslator&) = delete;

    // Reads and stores one unit's control definition and unit definition, replacing entries of the same
    // unit id. A text that does not read throws the JSON library's exception and nothing is stored.
    void addCddAcdToDatabase(std::string controlDefinition, std::string unitDefinition);

    // Makes the unit's "file" control a list control with no choices and its "file" parameter a list
    // parameter with no items, so that the unit's impulse responses can be filled in as choices. Never
    // throws: a failure is logged and the database keeps its entries.
    void addUserIRs(std::string quarneId);

    UiElementAcdParameterPair findUiElementAcdParameterPair(const std::string& quarneId,
                                                            const std::string& controlId) const;
    std::string getDisplayType(const std::string& quarneId, const std::string& controlId) const;
    DisplayNames getUiElementDisplayStrings(const std::string& quarneId, const std::string& controlId) const;
    std::vector<DisplayNames> getControlList(const std::string& quarneId, const std::string& controlId) const;
    ControlMap getControlMap(const std::string& quarneId, const std::string& controlId) const;
    std::vector<std::string> getCabList(const std::string& quarneId, const std::string& controlId) const;

    // The unit's controls in definition order, and the unit's own names.
    std::vector<UiElement> getUiElements(const std::string& quarneId) const;
    DisplayNames getCddDisplayData(const std::string& quarneId) const;
    // The name of the unit's picture, or the empty text (also, after an error line, for an unknown unit).
    std::string getGraphicsString(const std::string& quarneId) const;

    // What the control shows for a wire value; the control's display type picks the conversion.
    DisplayDataVariant getParameterDisplayValue(const std::string& quarneId, const std::string& controlId,
                                                WireValueVariant wireValue) const;
    // Everything a view needs for the control at a wire value: its range, choices or cabinet ids, what it
    // shows and its label.
    ControlDataVariant getParameterControlData(const std::string& quarneId, const std::string& controlId,
                                               WireValueVariant wireValue) const;
    // The wire value for what a control shows; the kind of display data picks the conversion.
    WireValueVariant getParameterWireValue(const std::string& quarneId, const std::string& controlId,
                                           DisplayDataVariant displayData) const;

    // What the control shows after moving it by a number of steps (negative to go down). Never throws: an
    // unknown unit or control is logged and gives a knob showing "?".
    DisplayDataVariant getIncrementedParameterValue(const std::string& quarneId, const std::string& controlId,
                                                    const ControlDataVariant& controlData,
                                                    int32_t steps) const;

    // Runs reader(const CddAcdDatabase&) under the shared lock and returns a copy of its result, made while
    // the lock is still held: no reference into the maps outlives the lock. The reader must not call back
    // into the translator.
    template <typename Reader>
    auto readDatabase(Reader&& reader) const
    {
        std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
        return std::forward<Reader>(reader)(static_cast<const CddAcdDatabase&>(mDatabase));
    }

    // Runs writer(CddAcdDatabase&) under the exclusive lock, so that a read of a unit's entries and the
    // store of their replacement (getCddDatabase, getAcdDatabase, then addAcdCddPair) form one step.
    template <typename Writer>
    auto updateDatabase(Writer&& writer)
    {
        std::unique_lock<std::shared_mutex> lock(mDatabaseLock);
        return std::forward<Writer>(writer)(mDatabase);
    }

private:
    CddAcdDatabase mDatabase;
    mutable std::shared_mutex mDatabaseLock;
};

} // namespace zorv
