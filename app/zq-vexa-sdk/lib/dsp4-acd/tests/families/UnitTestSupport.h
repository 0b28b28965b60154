/*
 * Helpers shared by the tests: they build a unit from the catalogue, reach its parameters by id
 * and type, and move its state in and out as JSON text. NotificationRecorder attaches one observer
 * to each parameter and collects the ids that fire, to be fetched with take() after a write.
 * Lookup failures in create(), definition() and typed() surface as exceptions, which end the
 * running test.
 */
#pragma once

// Creating catalogue units by id and watching which of their parameters are told about a change.

#include "dsp4-acd/AcdDatabase/AcdDspUnitDatabase.h"
#include "dsp4-acd/Acds/AcdDefinitionTexts.h"
#include "dsp4-core/DspUnit/IDspUnit.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-core/Parameter/Observer.h"
#include "dsp4-core/Parameter/Parameter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace acdtest {

constexpr int kBlockSize = 512;
constexpr float kSampleRate = 44100.0f;

inline std::unique_ptr<IDspUnit> create(const std::string& id)
{
    std::unique_ptr<IDspUnit> unit(AcdDspUnitDatabase::instance()->create(id, kBlockSize, kSampleRate));
    if (!unit || unit->getQuarneId() != id) {
        throw std::runtime_error(id + " is not a registered unit");
    }
    return unit;
}

template <typename T>
Parameter<T>& typed(IDspUnit& unit, const std::string& id)
{
    // The reference cast throws std::bad_cast when T is not the parameter's type. The pointer is
    // dereferenced unchecked, so the id must exist in the unit.
    return dynamic_cast<Parameter<T>&>(*unit.getParameter(id));
}

inline float readFloat(IDspUnit& unit, const std::string& id)
{
    return typed<float>(unit, id).get();
}

inline std::string readText(IDspUnit& unit, const std::string& id)
{
    return typed<std::string>(unit, id).get();
}

inline int readInt(IDspUnit& unit, const std::string& id)
{
    return typed<int>(unit, id).get();
}

// The unit's parameter object, keys in the order written.
inline nlohmann::ordered_json stored(IDspUnit& unit)
{
    DspArchive archive;
    unit.store(archive);
    return nlohmann::ordered_json::parse(archive.toString());
}

inline void load(IDspUnit& unit, const std::string& text)
{
    DspArchive archive(text);
    unit.load(archive);
}

inline nlohmann::json definition(const std::string& id)
{
    const char* text = zorv::acdDefinitionText(id);
    if (text == nullptr) {
        throw std::runtime_error(id + " has no unit definition");
    }
    return nlohmann::json::parse(text);
}

// Records, in order, the ids of the unit's parameters whose observers are told something.
class NotificationRecorder
{
public:
    explicit NotificationRecorder(IDspUnit& unit)
    {
        for (const std::string& id : unit.getParameterIds()) {
            IParameter* parameter = unit.getParameter(id);
            // Observers are typed, so the run-time type decides which one is attached; whatever is
            // not float, int or bool is watched as text.
            const std::type_info& type = parameter->getType();
            if (type == typeid(float)) {
                watch<float>(*parameter, id);
            } else if (type == typeid(int)) {
                watch<int>(*parameter, id);
            } else if (type == typeid(bool)) {
                watch<bool>(*parameter, id);
            } else {
                watch<std::string>(*parameter, id);
            }
        }
        mSeen->clear(); // attaching tells each observer the current value once
    }

    std::vector<std::string> take()
    {
        std::vector<std::string> seen;
        // Swapping hands over the record and leaves an empty one, so the next call returns just
        // what came after this one.
        seen.swap(*mSeen);
        return seen;
    }

private:
    // The unit owns the observers, which may outlive the recorder.
    template <typename T>
    void watch(IParameter& parameter, const std::string& id)
    {
        // The lambda holds its own share of the list and no pointer to the recorder, so a
        // notification after the recorder is gone still writes to live memory.
        parameter.adoptObserver(new Observer<T>([seen = mSeen, id](const T&) { seen->push_back(id); }));
    }

    std::shared_ptr<std::vector<std::string>> mSeen = std::make_shared<std::vector<std::string>>();
};

} // namespace acdtest
