/*
 * Declares the interface through which JSON documents are read, changed and written. Calls that
 * take a key or an index work relative to a cursor, so a caller first moves into a member or array
 * element, reads or writes there, and then moves back out the same number of levels.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>

class DspArchive;

// The document behind a DspArchive: one ordered JSON value (members keep the order in which they were read
// or added) and a cursor that moves down into members and elements and back up like a stack.
using DspJson = nlohmann::ordered_json;

class IDspFileImpl
{
public:
    virtual ~IDspFileImpl() = default;

    virtual void read(std::istream& in) = 0;
    virtual void writeDoc(std::ostream& out) const = 0;
    virtual std::string getCurrentJsonChunk() const = 0;
    virtual void clear() = 0;
    virtual void reset() = 0;

    // Returns nothing, so a missing key cannot be told from the call itself; a caller can preset
    // the value and see whether it changed.
    virtual void get(const std::string& key, std::string& value) const = 0;
    virtual void get(const std::string& key, int& value) const = 0;
    virtual void get(const std::string& key, float& value) const = 0;
    virtual void get(const std::string& key, double& value) const = 0;
    virtual void get(const std::string& key, bool& value) const = 0;

    virtual DspJson& getDoc() = 0;
    virtual DspJson& getTop() = 0;
    virtual const DspJson& getDoc() const = 0;
    virtual const DspJson& getTop() const = 0;

    virtual void remove(const std::string& key) = 0;
    virtual void remove(int index) = 0;

    virtual void replace(int index, const DspArchive& other) = 0;
    virtual void replace(const std::string& key, const DspArchive& other) = 0;
    virtual void replace(const std::string& key, const float& value) = 0;
    virtual void replace(const std::string& key, const int& value) = 0;
    virtual void replace(const std::string& key, const double& value) = 0;
    virtual void replace(const std::string& key, const bool& value) = 0;
    virtual void replace(const std::string& key, const std::string& value) = 0;

    virtual void set(const std::string& key, const float& value) = 0;
    virtual void set(const std::string& key, const int& value) = 0;
    virtual void set(const std::string& key, const double& value) = 0;
    virtual void set(const std::string& key, const bool& value) = 0;
    // Pass a std::string and not a bare literal: for a literal, C++ prefers the conversion from
    // pointer to bool and picks the bool overload. The same holds for replace.
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual void set(const std::string& key, const DspArchive& other) = 0;

    // Call leave only after a true result; after false there is no level to go back from.
    virtual bool enter(const std::string& key) = 0;
    virtual void leave() = 0;
    virtual void push(const std::string& key) = 0;
    virtual void pop() = 0;
    virtual void pushArray(const std::string& key) = 0;
    virtual void popArray() = 0;
    virtual int getArraySize() const = 0;
    // A true result does not prove that the element is an object, so callers check the type and
    // still call leave.
    virtual bool enterArrayObject(int index) = 0;

    virtual bool getArrayItem(int index, std::string& value) const = 0;
    virtual bool getArrayItem(int index, int& value) const = 0;
    virtual bool getArrayItem(int index, float& value) const = 0;
    virtual bool getArrayItem(int index, double& value) const = 0;
    virtual bool getArrayItem(int index, bool& value) const = 0;

    virtual bool isEmpty() const = 0;
};
