/*
 * Holds the demo preset as one JSON text and gives out its LZ4 form, compressed on first use and
 * shared from then on. The text is written as adjacent raw string literals, which the compiler
 * joins with no line breaks between them, so the JSON stays compact. The ftsw and exp entries
 * refer to the node ACD_KV30Brilliant in group G1 through groupId and nodeId, so a renamed or
 * moved node needs the same change there. The included header declares the constant extern;
 * without that declaration a const at namespace scope would be visible in this file only.
 */
#include "DemoDevice/DemoDevicePreset.h"

#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/compression/Lz4.h"

#include <cstring>
#include <vector>

namespace zorv {

// Besides the preset itself the text carries the two members that the SDK's preset loader requires of
// every preset: "USB12Input" among the output settings and the (empty) list "onLoadMidiMsgs".
const char* const PresetKV30BrilliantV2_0 =
    R"json({"info":{"displayName":"KV30Brilliant","comments":"","version":"2.0",)json"
    R"json("preset_id":"5f0c7a2e-3b9d-4c41-8e6a-1d2f9b7c4a08","author":"Demo",)json"
    R"json("source_id":"demo-device","timestamp":1519917309,"created_at":0,"product_id":"zqVexa",)json"
    R"json("is_factory_default":true},"bpm":120,)json"
    R"json("outputMixerSettings":{"instrumentOutput":{"headphones":true,"out1":true,"out2":true},)json"
    R"json("comboOutput":{"headphones":true,"out1":true,"out2":true},"USB12Input":{"headphones":true,)json"
    R"json("out1":true,"out2":true}},"audioGraph":{"presetLevel":0.75,"template":"gtrMicSeries",)json"
    R"json("spillover":true,"splitMix":{"splitPoints":[{"nodeId":"split1","parameters":{"balanceA":0.5,)json"
    R"json("balanceB":0.5,"enableXover":false,"levelA":1,"levelB":1,"xoverFreq":1000}},)json"
    R"json({"nodeId":"split2","parameters":{"balanceA":0.5,"balanceB":0.5,"enableXover":false,)json"
    R"json("levelA":1,"levelB":1,"xoverFreq":1000}},{"nodeId":"split3","parameters":{"balanceA":0.5,)json"
    R"json("balanceB":0.5,"enableXover":false,"levelA":1,"levelB":1,"xoverFreq":1000}}],)json"
    R"json("mixPoints":[{"nodeId":"mix1","parameters":{"toneA":0.5,"toneB":0.5,"panA":0.5,"panB":0.5,)json"
    R"json("levelA":1,"levelB":1,"mainLevel":1}},{"nodeId":"mix2","parameters":{"toneA":0.5,)json"
    R"json("toneB":0.5,"panA":0.5,"panB":0.5,"levelA":1,"levelB":1,"mainLevel":1}},{"nodeId":"mix3",)json"
    R"json("parameters":{"toneA":0.5,"toneB":0.5,"panA":0.5,"panB":0.5,"levelA":1,"levelB":1,)json"
    R"json("mainLevel":1}}]},"guitarNodes":{"G1":[{"nodeId":"ACD_KV30Brilliant","nodeType":"dspUnit",)json"
    R"json("QuarneId":"ACD_KV30Brilliant","dspUnitParameters":{"bypass":false,"bypassType":"Post",)json"
    R"json("volume":0.5,"treble":0.5,"bass":0.5,"cut":0.5}}],"G2":[{}],"G3":[{}],"G4":[{}],"G5":[{}],)json"
    R"json("G6":[{}],"G7":[{}]},"micNodes":{"M1":[{}],"M2":[{}],"M3":[{}],"M4":[{}]}},)json"
    R"json("fxLoop":{"fxLoop1Enabled":false,"fxLoop2Enabled":false,"fxLoop1Bypassed":false,)json"
    R"json("fxLoop2Bypassed":false},"ampControl":{"ampControl1":false,"ampControl2":false},)json"
    R"json("ftsw":[[{"func":"on-off","nodes":[{"groupId":"G1","nodeId":"ACD_KV30Brilliant"}],)json"
    R"json("colorA":3,"colorB":0,"customLabel":"","switchType":0,"isActive":true}],[{"func":"param",)json"
    R"json("groupId":"G1","nodeId":"ACD_KV30Brilliant","parameterId":"volume","valueA":0.1,)json"
    R"json("valueB":0.8,"valueType":2,"colorA":3,"colorB":0,"customLabel":"","switchType":0,)json"
    R"json("isActive":true}],[{"func":"ampcontrol1","colorA":3,"colorB":0,"customLabel":"",)json"
    R"json("switchType":0,"isActive":true}],[{"func":"ampcontrol2","colorA":3,"colorB":0,)json"
    R"json("customLabel":"","switchType":0,"isActive":true}],[{"func":"midi","channel":0,"cc":0,)json"
    R"json("valueA":0,"valueB":0,"colorA":3,"colorB":0,"customLabel":"","switchType":0,)json"
    R"json("isActive":true}],[{"func":"tap-tuner","colorA":3,"colorB":0,"customLabel":"",)json"
    R"json("switchType":0,"isActive":true}],[{"func":"tap","colorA":3,"colorB":0,"customLabel":"",)json"
    R"json("switchType":0,"isActive":true}],[{"func":"tuner","colorA":3,"colorB":0,"customLabel":"",)json"
    R"json("switchType":0,"isActive":true}],[{"func":"mode","mode":0,"colorA":3,"colorB":0,)json"
    R"json("customLabel":"","switchType":0,"isActive":true}],[{}],[{"func":"on-off",)json"
    R"json("nodes":[{"groupId":"G1","nodeId":"ACD_KV30Brilliant"}],"colorA":3,"colorB":0,)json"
    R"json("customLabel":"","switchType":0,"isActive":true}],[{"func":"param","groupId":"G1",)json"
    R"json("nodeId":"ACD_KV30Brilliant","parameterId":"volume","valueA":0.1,"valueB":0.8,"valueType":2,)json"
    R"json("colorA":3,"colorB":0,"customLabel":"","switchType":0,"isActive":true}],)json"
    R"json([{"func":"ampcontrol1","colorA":3,"colorB":0,"customLabel":"","switchType":0,)json"
    R"json("isActive":true}],[{"func":"ampcontrol2","colorA":3,"colorB":0,"customLabel":"",)json"
    R"json("switchType":0,"isActive":true}],[{"func":"midi","channel":0,"cc":0,"valueA":0,"valueB":0,)json"
    R"json("colorA":3,"colorB":0,"customLabel":"","switchType":0,"isActive":true}],)json"
    R"json([{"func":"tap-tuner","colorA":3,"colorB":0,"customLabel":"","switchType":0,)json"
    R"json("isActive":true}],[{"func":"tap","colorA":3,"colorB":0,"customLabel":"","switchType":0,)json"
    R"json("isActive":true}],[{"func":"tuner","colorA":3,"colorB":0,"customLabel":"","switchType":0,)json"
    R"json("isActive":true}],[{"func":"mode","mode":0,"colorA":3,"colorB":0,"customLabel":"",)json"
    R"json("switchType":0,"isActive":true}],[{}]],"exp":{"toe":[{"func":"on-off",)json"
    R"json("nodeId":"ACD_KV30Brilliant","groupId":"G1"}],"exp1":[{"func":"param",)json"
    R"json("nodeId":"ACD_KV30Brilliant","paramId":"volume","valueType":"float","toe":100,"heel":0,)json"
    R"json("taper":"t50","autoOn":false,"groupId":"G1"}],"exp2":[{"func":"param",)json"
    R"json("nodeId":"ACD_KV30Brilliant","paramId":"volume","valueType":"float","toe":100,"heel":0,)json"
    R"json("taper":"t50","autoOn":false,"groupId":"G1"}],"midiExp1":[{"func":"midi","channel":0,"cc":7,)json"
    R"json("toe":200,"heel":0}],"midiExp2":[{"func":"midi","channel":0,"cc":7,"toe":200,"heel":0}]},)json"
    R"json("inputImpedanceMode":"auto","onLoadMidiMsgs":[]})json";

// The reference stays valid until static objects are destroyed at exit, so callers may hold on to
// it. Both the reply to a current-data request and the replies to a load send this same string.
const std::string& compressedDemoPreset()
{
    // The lambda runs once, on the first call, even when several threads make that call together;
    // later calls only return the string. A failed compression is kept too: the empty string is
    // stored and compression is not tried again in this process.
    static const std::string compressed = [] {
        // The length leaves out the terminating zero, so the compressed block holds the JSON
        // characters alone, and a reader has to add a terminator itself if it needs one.
        const size_t size = std::strlen(PresetKV30BrilliantV2_0);
        // The buffer has room for the worst case, which is larger than the input because data that
        // does not compress grows slightly. LZ4's bound is n + n/255 + 16, so 5100 bytes of text
        // need room for 5100 + 20 + 16 = 5136.
        std::vector<char> buffer(Lz4::compressBound(size));
        const size_t written = Lz4::compress(PresetKV30BrilliantV2_0, size, buffer.data(), buffer.size());
        // Zero stands for failure here, not for an empty output.
        if (written == 0) {
            ZQ_ERROR("Could not compress the demo preset.");
            return std::string();
        }
        // Built with an explicit length because compressed data can contain zero bytes, at which a
        // plain C string would end. Only the written bytes are copied; the buffer is sized for the
        // worst case and its tail is left behind.
        return std::string(buffer.data(), written);
    }();
    return compressed;
}

} // namespace zorv
