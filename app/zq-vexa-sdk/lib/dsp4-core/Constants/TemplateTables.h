#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// The twelve built-in signal-path templates of the device. Built before main and read-only afterwards, so
// any thread may read them.

// Template name -> its document: one compact JSON object with "nodeType", "nodeId", "templateName",
// "version", "numInputs", "numOutputs" and "audioGraph" {"connections"}. Ordered by name, which is the
// order in which the device graph host parses them.
extern const std::map<std::string, std::string> kTemplateTexts;

// Template name -> the slots (groups G1-G7 and M1-M4, splits split1-split3, mixes mix1-mix3) in the order
// the device graph host runs them; each slot comes after the slots that feed it. gtrSplit also runs M4,
// which its document leaves unconnected.
extern const std::unordered_map<std::string, std::vector<std::string>> kTemplateRunOrders;

struct TemplatePaths
{
    bool guitar;
    bool mic;
};

// Template name -> whether the template has a guitar path and a microphone path.
extern const std::unordered_map<std::string, TemplatePaths> kTemplatePaths;

// Lookups by template name. A name outside the twelve throws std::out_of_range "unordered_map::at: key not
// found" (the text callers and logs see, whichever standard library is in use).
const std::vector<std::string>& getTemplateRunOrder(const std::string& templateName);
const TemplatePaths& getTemplatePaths(const std::string& templateName);
