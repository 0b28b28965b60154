#include "dsp4-core/DspUnit/DspUnit.h"

#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace {

struct ReservedParameter
{
    const char* id;
    const std::type_info& type;
};

const ReservedParameter kReservedParameters[] = {
    {"bypass", typeid(bool)},    {"bypassType", typeid(std::string)}, {"clipState", typeid(bool)},
    {"tapTime", typeid(float)},  {"tapTimeBPM", typeid(float)},       {"tapTimeBPMSeamless", typeid(float)},
    {"muteInput", typeid(bool)}, {"muteOutput", typeid(bool)},
};

const ReservedParameter* findReserved(const std::string& id)
{
    for (const ReservedParameter& reserved : kReservedParameters) {
        if (id == reserved.id) {
            return &reserved;
        }
    }
    return nullptr;
}

void checkIndex(int index, size_t size)
{
    if (index < 0 || static_cast<size_t>(index) >= size) {
        throw std::out_of_range("index " + std::to_string(index) + " out of range");
    }
}

template <typename Item>
Item& checkedAt(std::vector<Item>& items, int index)
{
    checkIndex(index, items.size());
    return items[static_cast<size_t>(index)];
}

template <typename Item>
const Item& checkedAt(const std::vector<Item>& items, int index)
{
    checkIndex(index, items.size());
    return items[static_cast<size_t>(index)];
}

} // namespace

DspUnit::DspUnit(std::string quarneId, int numInputs, int numOutputs, int blockSize)
    : mQuarneId(std::move(quarneId)), mInputBuffers(static_cast<size_t>(std::max(numInputs, 0))),
      mOutputBuffers(static_cast<size_t>(std::max(numOutputs, 0)),
                     std::vector<float>(static_cast<size_t>(std::max(blockSize, 0)), 0.0f)),
      mInputConnectionIds(static_cast<size_t>(std::max(numInputs, 0))),
      mInputConnectionBuffers(static_cast<size_t>(std::max(numInputs, 0))),
      mOutputConnectionIds(static_cast<size_t>(std::max(numOutputs, 0))),
      mZeroBuffer(static_cast<size_t>(std::max(blockSize, 0)), 0.0f)
{
    std::fill(mInputBuffers.begin(), mInputBuffers.end(), mZeroBuffer.data());
}

DspUnit::~DspUnit() = default;

bool DspUnit::checkReservedParameter(IParameter& parameter, bool reserved)
{
    const std::string& id = parameter.getId();
    const ReservedParameter* entry = findReserved(id);
    if (entry == nullptr) {
        return !reserved;
    }
    if (!reserved) {
        return false;
    }
    if (parameter.getType() == entry->type) {
        return true;
    }
    if (id == "bypass") {
        ZQ_ERROR("parameter has wrong type");
    } else {
        ZQ_ERROR("parameter \"%s\" has wrong type", id.c_str());
    }
    return false;
}

void DspUnit::addParameter(IParameter& parameter)
{
    if (!checkReservedParameter(parameter, false)) {
        ZQ_ERROR("cannot add parameter \"%s\", parameter is reserved", parameter.getId().c_str());
        return;
    }
    mParameters[parameter.getId()] = &parameter;
}

void DspUnit::addReservedParameter(IParameter& parameter)
{
    if (!checkReservedParameter(parameter, true)) {
        ZQ_ERROR("cannot add parameter \"%s\" as reserved", parameter.getId().c_str());
        return;
    }
    mParameters[parameter.getId()] = &parameter;
}

IParameter* DspUnit::getParameter(const std::string& id)
{
    const auto it = mParameters.find(id);
    if (it == mParameters.end()) {
        throw std::runtime_error("Unknown parameter " + id + ".");
    }
    return it->second;
}

std::vector<std::string> DspUnit::getParameterIds() const
{
    std::vector<std::string> ids;
    ids.reserve(mParameters.size());
    for (const auto& entry : mParameters) {
        ids.push_back(entry.first);
    }
    return ids;
}

std::string DspUnit::getQuarneId() const
{
    return mQuarneId;
}

void DspUnit::setNodeId(std::string nodeId)
{
    mNodeId = std::move(nodeId);
}

std::string DspUnit::getNodeId() const
{
    return mNodeId;
}

std::string DspUnit::getNodeType() const
{
    return "dspUnit";
}

void DspUnit::setGlobalFxBypass(bool bypass) {}

int DspUnit::getNumInputs() const
{
    return static_cast<int>(mInputBuffers.size());
}

void DspUnit::connectInput(int index, float* buffer, int connectionId)
{
    ZQ_INFO("connectInput", "%s, %d, 0x%lx, %d", mNodeId.c_str(), index,
                      static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(buffer)), connectionId);
    if (index < 0 || index >= getNumInputs()) {
        ZQ_ERROR("bad channelIndex");
        return;
    }
    mInputBuffers[static_cast<size_t>(index)] = buffer;
    mInputConnectionIds[static_cast<size_t>(index)].push_front(connectionId);
    mInputConnectionBuffers[static_cast<size_t>(index)].push_front(buffer);
}

void DspUnit::disconnectInput(int index, int connectionId)
{
    if (index < 0 || index >= getNumInputs()) {
        ZQ_ERROR("bad channelIndex");
        return;
    }
    std::list<int>& ids = mInputConnectionIds[static_cast<size_t>(index)];
    std::list<float*>& buffers = mInputConnectionBuffers[static_cast<size_t>(index)];
    auto buffer = buffers.begin();
    for (auto id = ids.begin(); id != ids.end();) {
        if (*id == connectionId) {
            id = ids.erase(id);
            buffer = buffers.erase(buffer);
        } else {
            ++id;
            ++buffer;
        }
    }
    // The buffer of the newest connection left: the one removed may belong to a node about to be deleted.
    mInputBuffers[static_cast<size_t>(index)] = buffers.empty() ? mZeroBuffer.data() : buffers.front();
}

void DspUnit::disconnectAllInputs()
{
    std::fill(mInputBuffers.begin(), mInputBuffers.end(), mZeroBuffer.data());
    for (std::list<int>& ids : mInputConnectionIds) {
        ids.clear();
    }
    for (std::list<float*>& buffers : mInputConnectionBuffers) {
        buffers.clear();
    }
}

float* DspUnit::getInputBuffer(int index)
{
    return checkedAt(mInputBuffers, index);
}

std::list<int> DspUnit::getInputConnectionIdList(int index) const
{
    return checkedAt(mInputConnectionIds, index);
}

std::vector<std::list<int>> DspUnit::getInputConnectionIdLists() const
{
    return mInputConnectionIds;
}

int DspUnit::getNumOutputs() const
{
    return static_cast<int>(mOutputBuffers.size());
}

void DspUnit::connectOutput(int index, int connectionId)
{
    checkedAt(mOutputConnectionIds, index).push_front(connectionId);
}

void DspUnit::disconnectOutput(int index, int connectionId)
{
    checkedAt(mOutputConnectionIds, index).remove(connectionId);
}

void DspUnit::disconnectAllOutputs()
{
    for (std::list<int>& ids : mOutputConnectionIds) {
        ids.clear();
    }
}

float* DspUnit::getOutputBuffer(int index)
{
    return checkedAt(mOutputBuffers, index).data();
}

std::list<int> DspUnit::getOutputConnectionIdList(int index) const
{
    return checkedAt(mOutputConnectionIds, index);
}

std::vector<std::list<int>> DspUnit::getOutputConnectionIdLists() const
{
    return mOutputConnectionIds;
}
