#pragma once

#include "dsp4-core/DspUnitSystem/IDspFileImpl.h"
#include "dsp4-utility/CheckedJson.h"

#include <deque>
#include <string>
#include <string_view>

// The JSON document of an archive. Single operations that fail log a warning and leave the document and
// the cursor as they were; only parsing and a few structural misuses throw the JSON library's exceptions.
//
// The cursor stack holds pointers into mDoc: the archive only ever changes the members of the node at
// the cursor, never one of its ancestors, so the pointers stay valid.
class DspFileJSON : public IDspFileImpl
{
public:
    // Deeper documents are refused when parsed, text before the parser sees it: writing and copying a JSON
    // value recurse once per level, so a hostile preset nested a hundred thousand levels deep would
    // otherwise overflow the stack.
    static constexpr int kMaxNestingDepth = static_cast<int>(zorv::kMaxJsonDepth);

    DspFileJSON();
    explicit DspFileJSON(std::string_view text);
    explicit DspFileJSON(std::istream& in);

    DspFileJSON(const DspFileJSON&) = delete;
    DspFileJSON& operator=(const DspFileJSON&) = delete;

    void read(std::istream& in) override;
    void writeDoc(std::ostream& out) const override;
    std::string getCurrentJsonChunk() const override;
    void clear() override;
    void reset() override;

    void get(const std::string& key, std::string& value) const override;
    void get(const std::string& key, int& value) const override;
    void get(const std::string& key, float& value) const override;
    void get(const std::string& key, double& value) const override;
    void get(const std::string& key, bool& value) const override;

    DspJson& getDoc() override { return mDoc; }
    DspJson& getTop() override { return *mTop; }
    const DspJson& getDoc() const override { return mDoc; }
    const DspJson& getTop() const override { return *mTop; }

    void remove(const std::string& key) override;
    void remove(int index) override;

    void replace(int index, const DspArchive& other) override;
    void replace(const std::string& key, const DspArchive& other) override;
    void replace(const std::string& key, const float& value) override;
    void replace(const std::string& key, const int& value) override;
    void replace(const std::string& key, const double& value) override;
    void replace(const std::string& key, const bool& value) override;
    void replace(const std::string& key, const std::string& value) override;

    void set(const std::string& key, const float& value) override;
    void set(const std::string& key, const int& value) override;
    void set(const std::string& key, const double& value) override;
    void set(const std::string& key, const bool& value) override;
    void set(const std::string& key, const std::string& value) override;
    void set(const std::string& key, const DspArchive& other) override;

    bool enter(const std::string& key) override;
    void leave() override;
    void push(const std::string& key) override;
    void pop() override;
    void pushArray(const std::string& key) override;
    void popArray() override;
    int getArraySize() const override;
    bool enterArrayObject(int index) override;

    bool getArrayItem(int index, std::string& value) const override;
    bool getArrayItem(int index, int& value) const override;
    bool getArrayItem(int index, float& value) const override;
    bool getArrayItem(int index, double& value) const override;
    bool getArrayItem(int index, bool& value) const override;

    bool isEmpty() const override;

private:
    template <typename T>
    void getMember(const std::string& key, T& value) const;
    template <typename T>
    bool getElement(int index, T& value) const;
    void setValue(const std::string& key, DspJson value);
    void replaceValue(const std::string& key, DspJson value);
    void popCursor();
    void resetStack();

    DspJson mDoc;
    DspJson* mTop = nullptr;
    std::deque<DspJson*> mStack;
};
