#pragma once

#include "dsp4-core/DspUnitSystem/IDspFileImpl.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// Key-value archive through which graphs, presets and unit parameters are loaded and stored. Operations
// address the members of the node at the cursor; the cursor moves into members and array elements and
// back again like a stack.
//
// A failed read or write never stops the caller: it logs a warning and leaves the caller's variable, the
// document and the cursor as they were. Text that is not JSON (and a document nested deeper than
// DspFileJSON::kMaxNestingDepth) throws the JSON library's parse error from the constructors and read.
//
// Copies never share a document: copying goes through the text form and the copy starts at its root.
class DspArchive
{
public:
    DspArchive();
    explicit DspArchive(const std::string& text);
    explicit DspArchive(std::string_view text);
    explicit DspArchive(const char* text);
    explicit DspArchive(std::istream& in);
    DspArchive(const DspArchive& other);
    DspArchive& operator=(const DspArchive& other);
    ~DspArchive();

    std::string toString() const;
    void clear();
    void reset();

    void get(const std::string& key, std::string& value) const { mImpl->get(key, value); }
    void get(const std::string& key, float& value) const { mImpl->get(key, value); }
    void get(const std::string& key, int& value) const { mImpl->get(key, value); }
    void get(const std::string& key, double& value) const { mImpl->get(key, value); }
    void get(const std::string& key, bool& value) const { mImpl->get(key, value); }

    // An empty key appends the value to the array at the cursor (a null node becomes an array).
    void set(const std::string& key, const std::string& value) { mImpl->set(key, value); }
    void set(const std::string& key, const char* value) { mImpl->set(key, std::string(value)); }
    void set(const std::string& key, const float& value) { mImpl->set(key, value); }
    void set(const std::string& key, const int& value) { mImpl->set(key, value); }
    void set(const std::string& key, const double& value) { mImpl->set(key, value); }
    void set(const std::string& key, const bool& value) { mImpl->set(key, value); }
    // Stores a deep copy of the node at the other archive's cursor (not its root).
    void set(const std::string& key, const DspArchive& other) { mImpl->set(key, other); }

    // Like set, but an empty key is an ordinary key.
    void replace(const std::string& key, const DspArchive& other) { mImpl->replace(key, other); }
    void replace(const std::string& key, const float& value) { mImpl->replace(key, value); }
    void replace(const std::string& key, const int& value) { mImpl->replace(key, value); }
    void replace(const std::string& key, const double& value) { mImpl->replace(key, value); }
    void replace(const std::string& key, const bool& value) { mImpl->replace(key, value); }
    void replace(const std::string& key, const std::string& value) { mImpl->replace(key, value); }
    void replace(const std::string& key, const char* value) { mImpl->replace(key, std::string(value)); }
    // Extends the array with nulls when the index lies beyond its end.
    void replace(int index, const DspArchive& other) { mImpl->replace(index, other); }

    void remove(const std::string& key) { mImpl->remove(key); }
    void remove(int index) { mImpl->remove(index); }

    bool enter(const std::string& key) { return mImpl->enter(key); }
    void leave() { mImpl->leave(); }
    void push(const std::string& key) { mImpl->push(key); }
    void pop() { mImpl->pop(); }
    void pushArray(const std::string& key) { mImpl->pushArray(key); }
    void popArray() { mImpl->popArray(); }
    bool enterArrayObject(int index) { return mImpl->enterArrayObject(index); }
    int getArraySize() const { return mImpl->getArraySize(); }

    bool getArrayItem(int index, std::string& value) const { return mImpl->getArrayItem(index, value); }
    bool getArrayItem(int index, float& value) const { return mImpl->getArrayItem(index, value); }
    bool getArrayItem(int index, int& value) const { return mImpl->getArrayItem(index, value); }
    bool getArrayItem(int index, double& value) const { return mImpl->getArrayItem(index, value); }
    bool getArrayItem(int index, bool& value) const { return mImpl->getArrayItem(index, value); }

    // True when the root (not the cursor's node) is null.
    bool isEmpty() const { return mImpl->isEmpty(); }

    // Direct access for callers that build or read JSON themselves. They must not add or remove members
    // or elements of a node between the root and the cursor.
    DspJson& getDoc() { return mImpl->getDoc(); }
    const DspJson& getDoc() const { return mImpl->getDoc(); }
    DspJson& getTop() { return mImpl->getTop(); }
    const DspJson& getTop() const { return mImpl->getTop(); }

    std::string getCurrentJsonChunk() const { return mImpl->getCurrentJsonChunk(); }

    friend std::istream& operator>>(std::istream& in, DspArchive& archive);
    friend std::ostream& operator<<(std::ostream& out, const DspArchive& archive);

private:
    std::unique_ptr<IDspFileImpl> mImpl;
};

// Empties the archive, reads one JSON value and puts the cursor on the root; text after the value is
// left in the stream.
std::istream& operator>>(std::istream& in, DspArchive& archive);
// Compact text, or indented by the stream's field width (in fill characters) when it is positive.
std::ostream& operator<<(std::ostream& out, const DspArchive& archive);
