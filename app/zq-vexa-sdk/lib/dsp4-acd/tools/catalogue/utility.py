"""Utility units: the cabinet stage for an external cabinet or a user impulse response, the speaker
impedance curve alone, a pass-through and the fallback unit."""

import json

from common import (CABINET_IDS, COMMENT, FixedUnit, bypass_control, common_tail, display_map, names)
from reference_texts import UNKNOWN_ACD

SPEAKER_CURVES = CABINET_IDS + ["User", "None"]

# id, name, range, label, short label, display step, units, precision
RESPONSE = [
    ("hpf", "HPF", 20, 500, "Low Cut", "Low Cut", 1, "Hz", 0),
    ("lowfreq", "LowFreq", 20, 500, "Low Freq", "Low Freq", 1, "Hz", 0),
    ("lowfreqresonance", "LowFreqResonance", 0, 12, "LF Res", "LF Res", 0.1, "dB", 1),
    ("lowfreqq", "LowFreqQ", 0.1, 10, "LF Q", "LF Q", 0.1, "", 1),
    ("cabinetresonance", "CabinetResonance", 0, 12, "Cabinet Resonance", "Cab Res", 0.1, "dB", 1),
    ("highfreq", "HighFreq", 1000, 20000, "High Freq", "High Freq", 100, "Hz", 0),
    ("highfreqresonance", "HighFreqResonance", 0, 12, "HF Res", "HF Res", 0.1, "dB", 1),
    ("highfreqq", "HighFreqQ", 0.1, 10, "HF Q", "HF Q", 0.1, "", 1),
    ("lpf", "LPF", 1000, 20000, "High Cut", "High Cut", 100, "Hz", 0),
    ("outputlevel", "OutputLevel", -36, 0, "Level", "Level", 1, "dB", 0),
]


def _acd(quarne_id, params, extra_info=None):
    info = {"algoName": quarne_id[4:], "algoCategory": "utility", "acdCategory": "", "tapTempo": "none",
            "tapTempoParam": "none", "tapTempoParam2": "none", "tapTempoParam3": "none",
            "algoRootFolder": quarne_id[4:]}
    info.update(extra_info or {})
    info["comments"] = [COMMENT]
    return {"QuarneId": quarne_id, "info": info, "io": {"hasBypass": True, "inputs": 2, "outputs": 2},
            "parameters": params + common_tail()}


def _sicid():
    return {"name": "SICID", "controlId": "sicid", "controlType": "list", "listItems": list(SPEAKER_CURVES)}


def _response_parameters():
    return [{"name": name, "controlId": cid, "controlType": "continuous", "min": lo, "max": hi}
            for cid, name, lo, hi, _l, _s, _st, _u, _p in RESPONSE]


def _response_controls():
    return [{"controlId": cid, "displayNames": names(label, short), "displayType": "knob",
             "displayMap": display_map(lo, hi, step, units, precision)}
            for cid, _n, lo, hi, label, short, step, units, precision in RESPONSE]


def _sic_control():
    # The reader fills the choices with the cabinet table, "User" and "None".
    return {"controlId": "sicid", "displayNames": names("Speaker Impedance Curve", "SIC"), "displayType": "multi"}


def external_cab():
    cdd = {"quarneId": "ACD_ExternalCab",
           "info": {"comments": "", "displayNames": names("External Cabinet", "External Cab")},
           "ui": [_sic_control(), bypass_control()] + _response_controls()}
    return FixedUnit(_acd("ACD_ExternalCab", [_sicid()] + _response_parameters()), cdd)


def user_ir():
    cdd = {"quarneId": "ACD_UserIRZQV",
           "info": {"comments": "", "displayNames": names("Impulse Response", "Impulse Response")},
           "ui": [{"controlId": "file", "displayNames": names("File", "File"), "displayType": "multi",
                   "displayListItems": []},
                  _sic_control(), bypass_control()] + _response_controls()}
    params = [{"name": "File", "controlId": "file", "controlType": "string"}, _sicid()] + _response_parameters()
    return FixedUnit(_acd("ACD_UserIRZQV", params), cdd)


def units():
    unknown = FixedUnit(json.loads(UNKNOWN_ACD),
                        {"quarneId": "PLOV_Unknown",
                         "info": {"comments": "", "displayNames": names("Unknown", "Unknown")}, "ui": []})
    return [external_cab(),
            FixedUnit(_acd("ACD_SICZQV", [_sicid()])),
            user_ir(),
            FixedUnit(_acd("ACD_Passthru", [], {"bypassForwarding": True})),
            unknown]
