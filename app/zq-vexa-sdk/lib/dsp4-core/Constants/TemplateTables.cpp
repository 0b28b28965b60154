/*
 * Holds the signal graphs of twelve preset templates as JSON text, with the order in which each
 * graph's nodes run and two flags for the input pairs it takes. In a connection, "input" is the
 * end the signal comes from and "output" the end it goes to, so the node "preset" is where signal
 * enters the graph when named as "input" and where it leaves when named as "output". The three
 * tables are tied together by the template name alone, so adding or renaming a template means
 * changing each of them. The lookup functions share one helper, which throws for an unknown name.
 */
#include "dsp4-core/Constants/TemplateTables.h"

#include <stdexcept>

// clang-format off
const std::map<std::string, std::string> kTemplateTexts = {
    {"gtrMicMix",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"gtrMicMix","version":"1.0","numInputs":4,"numOutputs":2,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":0},"output":{"nodeId":"G1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":1},"output":{"nodeId":"G1","index":1}},)"
     R"({"input":{"nodeId":"G1","index":0},"output":{"nodeId":"mix1","index":0}},)"
     R"({"input":{"nodeId":"G1","index":1},"output":{"nodeId":"mix1","index":1}},)"
     R"({"input":{"nodeId":"mix1","index":0},"output":{"nodeId":"G2","index":0}},)"
     R"({"input":{"nodeId":"mix1","index":1},"output":{"nodeId":"G2","index":1}},)"
     R"({"input":{"nodeId":"G2","index":0},"output":{"nodeId":"G3","index":0}},)"
     R"({"input":{"nodeId":"G2","index":1},"output":{"nodeId":"G3","index":1}},)"
     R"({"input":{"nodeId":"G3","index":0},"output":{"nodeId":"G4","index":0}},)"
     R"({"input":{"nodeId":"G3","index":1},"output":{"nodeId":"G4","index":1}},)"
     R"({"input":{"nodeId":"G4","index":0},"output":{"nodeId":"G5","index":0}},)"
     R"({"input":{"nodeId":"G4","index":1},"output":{"nodeId":"G5","index":1}},)"
     R"({"input":{"nodeId":"G5","index":0},"output":{"nodeId":"G6","index":0}},)"
     R"({"input":{"nodeId":"G5","index":1},"output":{"nodeId":"G6","index":1}},)"
     R"({"input":{"nodeId":"G6","index":0},"output":{"nodeId":"G7","index":0}},)"
     R"({"input":{"nodeId":"G6","index":1},"output":{"nodeId":"G7","index":1}},)"
     R"({"input":{"nodeId":"G7","index":0},"output":{"nodeId":"preset","index":0}},)"
     R"({"input":{"nodeId":"G7","index":1},"output":{"nodeId":"preset","index":1}},)"
     R"({"input":{"nodeId":"preset","index":2},"output":{"nodeId":"M1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":3},"output":{"nodeId":"M1","index":1}},)"
     R"({"input":{"nodeId":"M1","index":0},"output":{"nodeId":"M2","index":0}},)"
     R"({"input":{"nodeId":"M1","index":1},"output":{"nodeId":"M2","index":1}},)"
     R"({"input":{"nodeId":"M2","index":0},"output":{"nodeId":"M3","index":0}},)"
     R"({"input":{"nodeId":"M2","index":1},"output":{"nodeId":"M3","index":1}},)"
     R"({"input":{"nodeId":"M3","index":0},"output":{"nodeId":"M4","index":0}},)"
     R"({"input":{"nodeId":"M3","index":1},"output":{"nodeId":"M4","index":1}},)"
     R"({"input":{"nodeId":"M4","index":0},"output":{"nodeId":"mix1","index":2}},)"
     R"({"input":{"nodeId":"M4","index":1},"output":{"nodeId":"mix1","index":3}}]}})"},
    {"gtrMicMix2",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"gtrMicMix2","version":"1.0","numInputs":4,"numOutputs":2,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":0},"output":{"nodeId":"G1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":1},"output":{"nodeId":"G1","index":1}},)"
     R"({"input":{"nodeId":"G1","index":0},"output":{"nodeId":"split1","index":0}},)"
     R"({"input":{"nodeId":"G1","index":1},"output":{"nodeId":"split1","index":1}},)"
     R"({"input":{"nodeId":"split1","index":0},"output":{"nodeId":"G2","index":0}},)"
     R"({"input":{"nodeId":"split1","index":1},"output":{"nodeId":"G2","index":1}},)"
     R"({"input":{"nodeId":"split1","index":2},"output":{"nodeId":"G3","index":0}},)"
     R"({"input":{"nodeId":"split1","index":3},"output":{"nodeId":"G3","index":1}},)"
     R"({"input":{"nodeId":"G2","index":0},"output":{"nodeId":"mix1","index":0}},)"
     R"({"input":{"nodeId":"G2","index":1},"output":{"nodeId":"mix1","index":1}},)"
     R"({"input":{"nodeId":"G3","index":0},"output":{"nodeId":"mix1","index":2}},)"
     R"({"input":{"nodeId":"G3","index":1},"output":{"nodeId":"mix1","index":3}},)"
     R"({"input":{"nodeId":"mix1","index":0},"output":{"nodeId":"G4","index":0}},)"
     R"({"input":{"nodeId":"mix1","index":1},"output":{"nodeId":"G4","index":1}},)"
     R"({"input":{"nodeId":"G4","index":0},"output":{"nodeId":"mix2","index":0}},)"
     R"({"input":{"nodeId":"G4","index":1},"output":{"nodeId":"mix2","index":1}},)"
     R"({"input":{"nodeId":"mix2","index":0},"output":{"nodeId":"G5","index":0}},)"
     R"({"input":{"nodeId":"mix2","index":1},"output":{"nodeId":"G5","index":1}},)"
     R"({"input":{"nodeId":"G5","index":0},"output":{"nodeId":"G6","index":0}},)"
     R"({"input":{"nodeId":"G5","index":1},"output":{"nodeId":"G6","index":1}},)"
     R"({"input":{"nodeId":"G6","index":0},"output":{"nodeId":"G7","index":0}},)"
     R"({"input":{"nodeId":"G6","index":1},"output":{"nodeId":"G7","index":1}},)"
     R"({"input":{"nodeId":"G7","index":0},"output":{"nodeId":"preset","index":0}},)"
     R"({"input":{"nodeId":"G7","index":1},"output":{"nodeId":"preset","index":1}},)"
     R"({"input":{"nodeId":"preset","index":2},"output":{"nodeId":"M1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":3},"output":{"nodeId":"M1","index":1}},)"
     R"({"input":{"nodeId":"M1","index":0},"output":{"nodeId":"M2","index":0}},)"
     R"({"input":{"nodeId":"M1","index":1},"output":{"nodeId":"M2","index":1}},)"
     R"({"input":{"nodeId":"M2","index":0},"output":{"nodeId":"M3","index":0}},)"
     R"({"input":{"nodeId":"M2","index":1},"output":{"nodeId":"M3","index":1}},)"
     R"({"input":{"nodeId":"M3","index":0},"output":{"nodeId":"M4","index":0}},)"
     R"({"input":{"nodeId":"M3","index":1},"output":{"nodeId":"M4","index":1}},)"
     R"({"input":{"nodeId":"M4","index":0},"output":{"nodeId":"mix2","index":2}},)"
     R"({"input":{"nodeId":"M4","index":1},"output":{"nodeId":"mix2","index":3}}]}})"},
    {"gtrMicMix3",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"gtrMicMix3","version":"1.0","numInputs":4,"numOutputs":2,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":0},"output":{"nodeId":"G1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":1},"output":{"nodeId":"G1","index":1}},)"
     R"({"input":{"nodeId":"G1","index":0},"output":{"nodeId":"split1","index":0}},)"
     R"({"input":{"nodeId":"G1","index":1},"output":{"nodeId":"split1","index":1}},)"
     R"({"input":{"nodeId":"split1","index":0},"output":{"nodeId":"G2","index":0}},)"
     R"({"input":{"nodeId":"split1","index":1},"output":{"nodeId":"G2","index":1}},)"
     R"({"input":{"nodeId":"split1","index":2},"output":{"nodeId":"G3","index":0}},)"
     R"({"input":{"nodeId":"split1","index":3},"output":{"nodeId":"G3","index":1}},)"
     R"({"input":{"nodeId":"G2","index":0},"output":{"nodeId":"mix1","index":0}},)"
     R"({"input":{"nodeId":"G2","index":1},"output":{"nodeId":"mix1","index":1}},)"
     R"({"input":{"nodeId":"G3","index":0},"output":{"nodeId":"mix1","index":2}},)"
     R"({"input":{"nodeId":"G3","index":1},"output":{"nodeId":"mix1","index":3}},)"
     R"({"input":{"nodeId":"mix1","index":0},"output":{"nodeId":"G4","index":0}},)"
     R"({"input":{"nodeId":"mix1","index":1},"output":{"nodeId":"G4","index":1}},)"
     R"({"input":{"nodeId":"G4","index":0},"output":{"nodeId":"mix2","index":0}},)"
     R"({"input":{"nodeId":"G4","index":1},"output":{"nodeId":"mix2","index":1}},)"
     R"({"input":{"nodeId":"mix2","index":0},"output":{"nodeId":"G5","index":0}},)"
     R"({"input":{"nodeId":"mix2","index":1},"output":{"nodeId":"G5","index":1}},)"
     R"({"input":{"nodeId":"G5","index":0},"output":{"nodeId":"G6","index":0}},)"
     R"({"input":{"nodeId":"G5","index":1},"output":{"nodeId":"G6","index":1}},)"
     R"({"input":{"nodeId":"G6","index":0},"output":{"nodeId":"G7","index":0}},)"
     R"({"input":{"nodeId":"G6","index":1},"output":{"nodeId":"G7","index":1}},)"
     R"({"input":{"nodeId":"G7","index":0},"output":{"nodeId":"preset","index":0}},)"
     R"({"input":{"nodeId":"G7","index":1},"output":{"nodeId":"preset","index":1}},)"
     R"({"input":{"nodeId":"preset","index":2},"output":{"nodeId":"M1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":3},"output":{"nodeId":"M1","index":1}},)"
     R"({"input":{"nodeId":"M1","index":0},"output":{"nodeId":"split3","index":0}},)"
     R"({"input":{"nodeId":"M1","index":1},"output":{"nodeId":"split3","index":1}},)"
     R"({"input":{"nodeId":"split3","index":0},"output":{"nodeId":"M2","index":0}},)"
     R"({"input":{"nodeId":"split3","index":1},"output":{"nodeId":"M2","index":1}},)"
     R"({"input":{"nodeId":"split3","index":2},"output":{"nodeId":"M3","index":0}},)"
     R"({"input":{"nodeId":"split3","index":3},"output":{"nodeId":"M3","index":1}},)"
     R"({"input":{"nodeId":"M2","index":0},"output":{"nodeId":"mix3","index":0}},)"
     R"({"input":{"nodeId":"M2","index":1},"output":{"nodeId":"mix3","index":1}},)"
     R"({"input":{"nodeId":"M3","index":0},"output":{"nodeId":"mix3","index":2}},)"
     R"({"input":{"nodeId":"M3","index":1},"output":{"nodeId":"mix3","index":3}},)"
     R"({"input":{"nodeId":"mix3","index":0},"output":{"nodeId":"M4","index":0}},)"
     R"({"input":{"nodeId":"mix3","index":1},"output":{"nodeId":"M4","index":1}},)"
     R"({"input":{"nodeId":"M4","index":0},"output":{"nodeId":"mix2","index":2}},)"
     R"({"input":{"nodeId":"M4","index":1},"output":{"nodeId":"mix2","index":3}}]}})"},
    {"gtrMicParallel",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"gtrMicParallel","version":"1.0","numInputs":2,"numOutputs":2,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":0},"output":{"nodeId":"G1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":1},"output":{"nodeId":"G1","index":1}},)"
     R"({"input":{"nodeId":"G1","index":0},"output":{"nodeId":"split1","index":0}},)"
     R"({"input":{"nodeId":"G1","index":1},"output":{"nodeId":"split1","index":1}},)"
     R"({"input":{"nodeId":"split1","index":0},"output":{"nodeId":"G2","index":0}},)"
     R"({"input":{"nodeId":"split1","index":1},"output":{"nodeId":"G2","index":1}},)"
     R"({"input":{"nodeId":"split1","index":2},"output":{"nodeId":"G3","index":0}},)"
     R"({"input":{"nodeId":"split1","index":3},"output":{"nodeId":"G3","index":1}},)"
     R"({"input":{"nodeId":"G2","index":0},"output":{"nodeId":"mix1","index":0}},)"
     R"({"input":{"nodeId":"G2","index":1},"output":{"nodeId":"mix1","index":1}},)"
     R"({"input":{"nodeId":"G3","index":0},"output":{"nodeId":"mix1","index":2}},)"
     R"({"input":{"nodeId":"G3","index":1},"output":{"nodeId":"mix1","index":3}},)"
     R"({"input":{"nodeId":"mix1","index":0},"output":{"nodeId":"G4","index":0}},)"
     R"({"input":{"nodeId":"mix1","index":1},"output":{"nodeId":"G4","index":1}},)"
     R"({"input":{"nodeId":"G4","index":0},"output":{"nodeId":"G5","index":0}},)"
     R"({"input":{"nodeId":"G4","index":1},"output":{"nodeId":"G5","index":1}},)"
     R"({"input":{"nodeId":"G5","index":0},"output":{"nodeId":"G6","index":0}},)"
     R"({"input":{"nodeId":"G5","index":1},"output":{"nodeId":"G6","index":1}},)"
     R"({"input":{"nodeId":"G6","index":0},"output":{"nodeId":"G7","index":0}},)"
     R"({"input":{"nodeId":"G6","index":1},"output":{"nodeId":"G7","index":1}},)"
     R"({"input":{"nodeId":"G7","index":0},"output":{"nodeId":"preset","index":0}},)"
     R"({"input":{"nodeId":"G7","index":1},"output":{"nodeId":"preset","index":1}},)"
     R"({"input":{"nodeId":"preset","index":2},"output":{"nodeId":"M1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":3},"output":{"nodeId":"M1","index":1}},)"
     R"({"input":{"nodeId":"M1","index":0},"output":{"nodeId":"split3","index":0}},)"
     R"({"input":{"nodeId":"M1","index":1},"output":{"nodeId":"split3","index":1}},)"
     R"({"input":{"nodeId":"split3","index":0},"output":{"nodeId":"M2","index":0}},)"
     R"({"input":{"nodeId":"split3","index":1},"output":{"nodeId":"M2","index":1}},)"
     R"({"input":{"nodeId":"split3","index":2},"output":{"nodeId":"M3","index":0}},)"
     R"({"input":{"nodeId":"split3","index":3},"output":{"nodeId":"M3","index":1}},)"
     R"({"input":{"nodeId":"M2","index":0},"output":{"nodeId":"mix3","index":0}},)"
     R"({"input":{"nodeId":"M2","index":1},"output":{"nodeId":"mix3","index":1}},)"
     R"({"input":{"nodeId":"M3","index":0},"output":{"nodeId":"mix3","index":2}},)"
     R"({"input":{"nodeId":"M3","index":1},"output":{"nodeId":"mix3","index":3}},)"
     R"({"input":{"nodeId":"mix3","index":0},"output":{"nodeId":"M4","index":0}},)"
     R"({"input":{"nodeId":"mix3","index":1},"output":{"nodeId":"M4","index":1}},)"
     R"({"input":{"nodeId":"M4","index":0},"output":{"nodeId":"preset","index":2}},)"
     R"({"input":{"nodeId":"M4","index":1},"output":{"nodeId":"preset","index":3}}]}})"},
    {"gtrMicSeries",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"gtrMicSeries","version":"1.0","numInputs":4,"numOutputs":4,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":0},"output":{"nodeId":"G1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":1},"output":{"nodeId":"G1","index":1}},)"
     R"({"input":{"nodeId":"G1","index":0},"output":{"nodeId":"G2","index":0}},)"
     R"({"input":{"nodeId":"G1","index":1},"output":{"nodeId":"G2","index":1}},)"
     R"({"input":{"nodeId":"G2","index":0},"output":{"nodeId":"G3","index":0}},)"
     R"({"input":{"nodeId":"G2","index":1},"output":{"nodeId":"G3","index":1}},)"
     R"({"input":{"nodeId":"G3","index":0},"output":{"nodeId":"G4","index":0}},)"
     R"({"input":{"nodeId":"G3","index":1},"output":{"nodeId":"G4","index":1}},)"
     R"({"input":{"nodeId":"G4","index":0},"output":{"nodeId":"G5","index":0}},)"
     R"({"input":{"nodeId":"G4","index":1},"output":{"nodeId":"G5","index":1}},)"
     R"({"input":{"nodeId":"G5","index":0},"output":{"nodeId":"G6","index":0}},)"
     R"({"input":{"nodeId":"G5","index":1},"output":{"nodeId":"G6","index":1}},)"
     R"({"input":{"nodeId":"G6","index":0},"output":{"nodeId":"G7","index":0}},)"
     R"({"input":{"nodeId":"G6","index":1},"output":{"nodeId":"G7","index":1}},)"
     R"({"input":{"nodeId":"G7","index":0},"output":{"nodeId":"preset","index":0}},)"
     R"({"input":{"nodeId":"G7","index":1},"output":{"nodeId":"preset","index":1}},)"
     R"({"input":{"nodeId":"preset","index":2},"output":{"nodeId":"M1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":3},"output":{"nodeId":"M1","index":1}},)"
     R"({"input":{"nodeId":"M1","index":0},"output":{"nodeId":"M2","index":0}},)"
     R"({"input":{"nodeId":"M1","index":1},"output":{"nodeId":"M2","index":1}},)"
     R"({"input":{"nodeId":"M2","index":0},"output":{"nodeId":"M3","index":0}},)"
     R"({"input":{"nodeId":"M2","index":1},"output":{"nodeId":"M3","index":1}},)"
     R"({"input":{"nodeId":"M3","index":0},"output":{"nodeId":"M4","index":0}},)"
     R"({"input":{"nodeId":"M3","index":1},"output":{"nodeId":"M4","index":1}},)"
     R"({"input":{"nodeId":"M4","index":0},"output":{"nodeId":"preset","index":2}},)"
     R"({"input":{"nodeId":"M4","index":1},"output":{"nodeId":"preset","index":3}}]}})"},
    {"gtrParallel1",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"gtrParallel1","version":"1.0","numInputs":2,"numOutputs":2,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":0},"output":{"nodeId":"G1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":1},"output":{"nodeId":"G1","index":1}},)"
     R"({"input":{"nodeId":"G1","index":0},"output":{"nodeId":"split1","index":0}},)"
     R"({"input":{"nodeId":"G1","index":1},"output":{"nodeId":"split1","index":1}},)"
     R"({"input":{"nodeId":"split1","index":0},"output":{"nodeId":"G2","index":0}},)"
     R"({"input":{"nodeId":"split1","index":1},"output":{"nodeId":"G2","index":1}},)"
     R"({"input":{"nodeId":"split1","index":2},"output":{"nodeId":"G3","index":0}},)"
     R"({"input":{"nodeId":"split1","index":3},"output":{"nodeId":"G3","index":1}},)"
     R"({"input":{"nodeId":"G2","index":0},"output":{"nodeId":"mix1","index":0}},)"
     R"({"input":{"nodeId":"G2","index":1},"output":{"nodeId":"mix1","index":1}},)"
     R"({"input":{"nodeId":"G3","index":0},"output":{"nodeId":"mix1","index":2}},)"
     R"({"input":{"nodeId":"G3","index":1},"output":{"nodeId":"mix1","index":3}},)"
     R"({"input":{"nodeId":"mix1","index":0},"output":{"nodeId":"G4","index":0}},)"
     R"({"input":{"nodeId":"mix1","index":1},"output":{"nodeId":"G4","index":1}},)"
     R"({"input":{"nodeId":"G4","index":0},"output":{"nodeId":"G5","index":0}},)"
     R"({"input":{"nodeId":"G4","index":1},"output":{"nodeId":"G5","index":1}},)"
     R"({"input":{"nodeId":"G5","index":0},"output":{"nodeId":"G6","index":0}},)"
     R"({"input":{"nodeId":"G5","index":1},"output":{"nodeId":"G6","index":1}},)"
     R"({"input":{"nodeId":"G6","index":0},"output":{"nodeId":"G7","index":0}},)"
     R"({"input":{"nodeId":"G6","index":1},"output":{"nodeId":"G7","index":1}},)"
     R"({"input":{"nodeId":"G7","index":0},"output":{"nodeId":"preset","index":0}},)"
     R"({"input":{"nodeId":"G7","index":1},"output":{"nodeId":"preset","index":1}}]}})"},
    {"gtrParallel2",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"gtrParallel2","version":"1.0","numInputs":2,"numOutputs":2,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":0},"output":{"nodeId":"G1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":1},"output":{"nodeId":"G1","index":1}},)"
     R"({"input":{"nodeId":"G1","index":0},"output":{"nodeId":"split1","index":0}},)"
     R"({"input":{"nodeId":"G1","index":1},"output":{"nodeId":"split1","index":1}},)"
     R"({"input":{"nodeId":"split1","index":0},"output":{"nodeId":"G2","index":0}},)"
     R"({"input":{"nodeId":"split1","index":1},"output":{"nodeId":"G2","index":1}},)"
     R"({"input":{"nodeId":"split1","index":2},"output":{"nodeId":"G3","index":0}},)"
     R"({"input":{"nodeId":"split1","index":3},"output":{"nodeId":"G3","index":1}},)"
     R"({"input":{"nodeId":"G2","index":0},"output":{"nodeId":"mix1","index":0}},)"
     R"({"input":{"nodeId":"G2","index":1},"output":{"nodeId":"mix1","index":1}},)"
     R"({"input":{"nodeId":"G3","index":0},"output":{"nodeId":"mix1","index":2}},)"
     R"({"input":{"nodeId":"G3","index":1},"output":{"nodeId":"mix1","index":3}},)"
     R"({"input":{"nodeId":"mix1","index":0},"output":{"nodeId":"G4","index":0}},)"
     R"({"input":{"nodeId":"mix1","index":1},"output":{"nodeId":"G4","index":1}},)"
     R"({"input":{"nodeId":"G4","index":0},"output":{"nodeId":"split2","index":0}},)"
     R"({"input":{"nodeId":"G4","index":1},"output":{"nodeId":"split2","index":1}},)"
     R"({"input":{"nodeId":"split2","index":0},"output":{"nodeId":"G5","index":0}},)"
     R"({"input":{"nodeId":"split2","index":1},"output":{"nodeId":"G5","index":1}},)"
     R"({"input":{"nodeId":"split2","index":2},"output":{"nodeId":"G6","index":0}},)"
     R"({"input":{"nodeId":"split2","index":3},"output":{"nodeId":"G6","index":1}},)"
     R"({"input":{"nodeId":"G5","index":0},"output":{"nodeId":"mix2","index":0}},)"
     R"({"input":{"nodeId":"G5","index":1},"output":{"nodeId":"mix2","index":1}},)"
     R"({"input":{"nodeId":"G6","index":0},"output":{"nodeId":"mix2","index":2}},)"
     R"({"input":{"nodeId":"G6","index":1},"output":{"nodeId":"mix2","index":3}},)"
     R"({"input":{"nodeId":"mix2","index":0},"output":{"nodeId":"G7","index":0}},)"
     R"({"input":{"nodeId":"mix2","index":1},"output":{"nodeId":"G7","index":1}},)"
     R"({"input":{"nodeId":"G7","index":0},"output":{"nodeId":"preset","index":0}},)"
     R"({"input":{"nodeId":"G7","index":1},"output":{"nodeId":"preset","index":1}}]}})"},
    {"gtrSeries",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"gtrSeries","version":"1.0","numInputs":2,"numOutputs":2,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":0},"output":{"nodeId":"G1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":1},"output":{"nodeId":"G1","index":1}},)"
     R"({"input":{"nodeId":"G1","index":0},"output":{"nodeId":"G2","index":0}},)"
     R"({"input":{"nodeId":"G1","index":1},"output":{"nodeId":"G2","index":1}},)"
     R"({"input":{"nodeId":"G2","index":0},"output":{"nodeId":"G3","index":0}},)"
     R"({"input":{"nodeId":"G2","index":1},"output":{"nodeId":"G3","index":1}},)"
     R"({"input":{"nodeId":"G3","index":0},"output":{"nodeId":"G4","index":0}},)"
     R"({"input":{"nodeId":"G3","index":1},"output":{"nodeId":"G4","index":1}},)"
     R"({"input":{"nodeId":"G4","index":0},"output":{"nodeId":"G5","index":0}},)"
     R"({"input":{"nodeId":"G4","index":1},"output":{"nodeId":"G5","index":1}},)"
     R"({"input":{"nodeId":"G5","index":0},"output":{"nodeId":"G6","index":0}},)"
     R"({"input":{"nodeId":"G5","index":1},"output":{"nodeId":"G6","index":1}},)"
     R"({"input":{"nodeId":"G6","index":0},"output":{"nodeId":"G7","index":0}},)"
     R"({"input":{"nodeId":"G6","index":1},"output":{"nodeId":"G7","index":1}},)"
     R"({"input":{"nodeId":"G7","index":0},"output":{"nodeId":"preset","index":0}},)"
     R"({"input":{"nodeId":"G7","index":1},"output":{"nodeId":"preset","index":1}}]}})"},
    {"gtrSplit",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"gtrSplit","version":"1.0","numInputs":2,"numOutputs":4,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":0},"output":{"nodeId":"G1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":1},"output":{"nodeId":"G1","index":1}},)"
     R"({"input":{"nodeId":"G1","index":0},"output":{"nodeId":"split1","index":0}},)"
     R"({"input":{"nodeId":"G1","index":1},"output":{"nodeId":"split1","index":1}},)"
     R"({"input":{"nodeId":"split1","index":0},"output":{"nodeId":"G2","index":0}},)"
     R"({"input":{"nodeId":"split1","index":1},"output":{"nodeId":"G2","index":1}},)"
     R"({"input":{"nodeId":"split1","index":2},"output":{"nodeId":"G3","index":0}},)"
     R"({"input":{"nodeId":"split1","index":3},"output":{"nodeId":"G3","index":1}},)"
     R"({"input":{"nodeId":"G2","index":0},"output":{"nodeId":"preset","index":0}},)"
     R"({"input":{"nodeId":"G2","index":1},"output":{"nodeId":"preset","index":1}},)"
     R"({"input":{"nodeId":"G3","index":0},"output":{"nodeId":"G4","index":0}},)"
     R"({"input":{"nodeId":"G3","index":1},"output":{"nodeId":"G4","index":1}},)"
     R"({"input":{"nodeId":"G4","index":0},"output":{"nodeId":"G5","index":0}},)"
     R"({"input":{"nodeId":"G4","index":1},"output":{"nodeId":"G5","index":1}},)"
     R"({"input":{"nodeId":"G5","index":0},"output":{"nodeId":"G6","index":0}},)"
     R"({"input":{"nodeId":"G5","index":1},"output":{"nodeId":"G6","index":1}},)"
     R"({"input":{"nodeId":"G6","index":0},"output":{"nodeId":"G7","index":0}},)"
     R"({"input":{"nodeId":"G6","index":1},"output":{"nodeId":"G7","index":1}},)"
     R"({"input":{"nodeId":"G7","index":0},"output":{"nodeId":"preset","index":2}},)"
     R"({"input":{"nodeId":"G7","index":1},"output":{"nodeId":"preset","index":3}}]}})"},
    {"micParallel1",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"micParallel1","version":"1.0","numInputs":2,"numOutputs":2,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":2},"output":{"nodeId":"M1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":3},"output":{"nodeId":"M1","index":1}},)"
     R"({"input":{"nodeId":"M1","index":0},"output":{"nodeId":"split3","index":0}},)"
     R"({"input":{"nodeId":"M1","index":1},"output":{"nodeId":"split3","index":1}},)"
     R"({"input":{"nodeId":"split3","index":0},"output":{"nodeId":"M2","index":0}},)"
     R"({"input":{"nodeId":"split3","index":1},"output":{"nodeId":"M2","index":1}},)"
     R"({"input":{"nodeId":"split3","index":2},"output":{"nodeId":"M3","index":0}},)"
     R"({"input":{"nodeId":"split3","index":3},"output":{"nodeId":"M3","index":1}},)"
     R"({"input":{"nodeId":"M2","index":0},"output":{"nodeId":"mix3","index":0}},)"
     R"({"input":{"nodeId":"M2","index":1},"output":{"nodeId":"mix3","index":1}},)"
     R"({"input":{"nodeId":"M3","index":0},"output":{"nodeId":"mix3","index":2}},)"
     R"({"input":{"nodeId":"M3","index":1},"output":{"nodeId":"mix3","index":3}},)"
     R"({"input":{"nodeId":"mix3","index":0},"output":{"nodeId":"M4","index":0}},)"
     R"({"input":{"nodeId":"mix3","index":1},"output":{"nodeId":"M4","index":1}},)"
     R"({"input":{"nodeId":"M4","index":0},"output":{"nodeId":"preset","index":2}},)"
     R"({"input":{"nodeId":"M4","index":1},"output":{"nodeId":"preset","index":3}}]}})"},
    {"micSeries",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"micSeries","version":"1.0","numInputs":2,"numOutputs":2,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":2},"output":{"nodeId":"M1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":3},"output":{"nodeId":"M1","index":1}},)"
     R"({"input":{"nodeId":"M1","index":0},"output":{"nodeId":"M2","index":0}},)"
     R"({"input":{"nodeId":"M1","index":1},"output":{"nodeId":"M2","index":1}},)"
     R"({"input":{"nodeId":"M2","index":0},"output":{"nodeId":"M3","index":0}},)"
     R"({"input":{"nodeId":"M2","index":1},"output":{"nodeId":"M3","index":1}},)"
     R"({"input":{"nodeId":"M3","index":0},"output":{"nodeId":"M4","index":0}},)"
     R"({"input":{"nodeId":"M3","index":1},"output":{"nodeId":"M4","index":1}},)"
     R"({"input":{"nodeId":"M4","index":0},"output":{"nodeId":"preset","index":2}},)"
     R"({"input":{"nodeId":"M4","index":1},"output":{"nodeId":"preset","index":3}}]}})"},
    {"micSplit",
     R"({"nodeType":"zqvTemplate","nodeId":"zqvTemplate","templateName":"micSplit","version":"1.0","numInputs":2,"numOutputs":4,"audioGraph":{"connections":[)"
     R"({"input":{"nodeId":"preset","index":2},"output":{"nodeId":"M1","index":0}},)"
     R"({"input":{"nodeId":"preset","index":3},"output":{"nodeId":"M1","index":1}},)"
     R"({"input":{"nodeId":"M1","index":0},"output":{"nodeId":"split3","index":0}},)"
     R"({"input":{"nodeId":"M1","index":1},"output":{"nodeId":"split3","index":1}},)"
     R"({"input":{"nodeId":"split3","index":0},"output":{"nodeId":"M2","index":0}},)"
     R"({"input":{"nodeId":"split3","index":1},"output":{"nodeId":"M2","index":1}},)"
     R"({"input":{"nodeId":"split3","index":2},"output":{"nodeId":"M3","index":0}},)"
     R"({"input":{"nodeId":"split3","index":3},"output":{"nodeId":"M3","index":1}},)"
     R"({"input":{"nodeId":"M2","index":0},"output":{"nodeId":"preset","index":0}},)"
     R"({"input":{"nodeId":"M2","index":1},"output":{"nodeId":"preset","index":1}},)"
     R"({"input":{"nodeId":"M3","index":0},"output":{"nodeId":"M4","index":0}},)"
     R"({"input":{"nodeId":"M3","index":1},"output":{"nodeId":"M4","index":1}},)"
     R"({"input":{"nodeId":"M4","index":0},"output":{"nodeId":"preset","index":2}},)"
     R"({"input":{"nodeId":"M4","index":1},"output":{"nodeId":"preset","index":3}}]}})"},

};
// clang-format on

const std::unordered_map<std::string, std::vector<std::string>> kTemplateRunOrders = {
    {"gtrSeries", {"G1", "G2", "G3", "G4", "G5", "G6", "G7"}},
    {"gtrParallel1", {"G1", "split1", "G2", "G3", "mix1", "G4", "G5", "G6", "G7"}},
    {"gtrParallel2", {"G1", "split1", "G2", "G3", "mix1", "G4", "split2", "G5", "G6", "mix2", "G7"}},
    {"gtrMicSeries", {"G1", "M1", "G2", "M2", "G3", "M3", "G4", "M4", "G5", "G6", "G7"}},
    {"micSeries", {"M1", "M2", "M3", "M4"}},
    {"micParallel1", {"M1", "split3", "M2", "M3", "mix3", "M4"}},
    {"gtrMicParallel",
     {"G1", "M1", "split1", "split3", "G2", "M2", "G3", "M3", "mix1", "mix3", "G4", "M4", "G5", "G6", "G7"}},
    {"gtrMicMix", {"G1", "M1", "M2", "M3", "M4", "mix1", "G2", "G3", "G4", "G5", "G6", "G7"}},
    {"gtrMicMix2",
     {"G1", "M1", "split1", "G2", "M2", "G3", "M3", "mix1", "G4", "M4", "mix2", "G5", "G6", "G7"}},
    {"gtrMicMix3",
     {"G1", "M1", "split1", "split3", "G2", "M2", "G3", "M3", "mix1", "mix3", "G4", "M4", "mix2", "G5", "G6",
      "G7"}},
    {"gtrSplit", {"G1", "split1", "G2", "G3", "G4", "M4", "G5", "G6", "G7"}},
    {"micSplit", {"M1", "split3", "M2", "M3", "M4"}},
};

// The first flag is true where preset channels 0 and 1 feed G1, the second where channels 2 and 3
// feed M1. They follow the inputs, not the outputs: gtrMicMix is {true, true} although its two
// chains meet in mix1 and leave by one pair, and micSplit is {false, true} although M2 leaves on
// channels 0 and 1. The values are written by hand and not derived from the JSON, so rewiring a
// preset input there means changing the flag here. The braces fill by position, so swapping two
// bool fields in the struct would swap their meaning with no compile error.
const std::unordered_map<std::string, TemplatePaths> kTemplatePaths = {
    {"gtrSeries", {true, false}}, {"gtrParallel1", {true, false}}, {"gtrParallel2", {true, false}},
    {"gtrSplit", {true, false}},  {"micSeries", {false, true}},    {"micParallel1", {false, true}},
    {"micSplit", {false, true}},  {"gtrMicSeries", {true, true}},  {"gtrMicParallel", {true, true}},
    {"gtrMicMix", {true, true}},  {"gtrMicMix2", {true, true}},    {"gtrMicMix3", {true, true}},
};

namespace {

// One body serves both tables: mapped_type becomes the vector of node ids for the run orders and
// TemplatePaths for the flags. The result is a reference into the table that was passed, so that
// table has to outlive every use of it. Both callers pass a constant of namespace scope, which
// lasts until the program ends; a temporary table would also bind to the const parameter, but
// would leave the caller with a dangling reference.
template <typename Table>
const typename Table::mapped_type& at(const Table& table, const std::string& name)
{
    // The whole name has to match, including case and the final digit: "gtrParallel" finds neither
    // "gtrParallel1" nor "gtrParallel2". A miss leaves the table as it was, whereas operator[]
    // would insert an empty entry and so does not even compile on a const table. Because find on a
    // const container changes nothing, several threads may look names up at the same time without
    // a lock.
    const auto it = table.find(name);
    // This test has to come before the iterator is used, since dereferencing end() is undefined
    // behaviour.
    if (it == table.end()) {
        // Throwing here, instead of calling the container's own at(), keeps the text the same with
        // every standard library, as their wording differs. Code that compares or logs what() sees
        // exactly this spelling. The text holds neither the name asked for nor the table that
        // lacked it, so a caller that wants them in a log has to add them. The type derives from
        // std::logic_error, so a handler for std::exception also catches it.
        throw std::out_of_range("unordered_map::at: key not found");
    }
    // Hands out the stored value itself, so looking up a run order does not copy its vector of
    // strings.
    return it->second;
}

} // namespace

// Gives a template's node ids as one flat list, parallel branches included. In each list a node
// wired in the graph stands after the nodes that feed it, so their output exists when it runs. In
// gtrMicMix, mix1 takes channels 0 and 1 from G1 and channels 2 and 3 from M4, so it comes after
// both, and G2 follows it. In gtrParallel1, split1 feeds G2 and G3, and mix1 waits for both: G1,
// split1, G2, G3, mix1. Keep this rule when a connection changes, as the list is not worked out
// from the JSON.
const std::vector<std::string>& getTemplateRunOrder(const std::string& templateName)
{
    // An unknown name leaves through the exception from the helper, not as an empty list, so a
    // caller never takes a misspelt template for one with nothing to run. A caller that wants to
    // change the order has to copy the vector first, since the reference is const and leads to the
    // shared table.
    return at(kTemplateRunOrders, templateName);
}

// Answers which input pairs a template takes without parsing its JSON. The names here are the same
// twelve as in the run orders, so a name accepted by getTemplateRunOrder is accepted here too, and
// the two may be called in either order. For gtrMicParallel the flags are {true, true}, and its
// single run order interleaves the two chains: G1, M1, split1, split3 and so on.
const TemplatePaths& getTemplatePaths(const std::string& templateName)
{
    // The table is filled during static initialisation, as is the one for the run orders. A call
    // made while another source file's globals are being constructed may therefore come before the
    // table exists, because C++ sets no order between source files. Calls made once main is
    // running find it complete.
    return at(kTemplatePaths, templateName);
}
