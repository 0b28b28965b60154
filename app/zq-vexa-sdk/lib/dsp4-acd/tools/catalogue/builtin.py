"""The splitters, mixers and effects loops, which the device object adds beside the catalogue list."""

import json

from common import COMMENT, FixedUnit, choices, names
from reference_texts import FX_LOOP3_ACD, MIX1_CDD

BUILT_IN_ORDER = ["split1", "split2", "split3", "mix1", "mix2", "mix3", "ACD_FxLoop3", "ACD_FxLoop4",
                  "ACD_FxLoop3_4"]


def _continuous(name, cid, lo, hi):
    return {"name": name, "controlId": cid, "controlType": "continuous", "min": lo, "max": hi}


def _routing_acd(quarne_id, algo_name, params):
    return {"QuarneId": quarne_id,
            "info": {"algoName": algo_name, "algoCategory": "amp", "acdCategory": "DspUnitACDAmp", "tapTempo": "none",
                     "tapTempoParam": "none", "tapTempoParam2": "none", "algoRootFolder": "KV30",
                     "comments": [COMMENT]},
            "io": {"hasBypass": False, "inputs": 2, "outputs": 2},
            "parameters": params}


def _pan_map():
    return {"min": -50, "max": 50, "step": 1, "taper": "t50", "units": "", "precision": 0}


def _knob(cid, label, dmap=None):
    element = {"controlId": cid, "displayNames": names(label, label), "displayType": "knob"}
    if dmap is not None:
        element["displayMap"] = dmap
    return element


def _switch(cid, label):
    return {"controlId": cid, "displayNames": names(label, label), "displayType": "2PositionToggle",
            "displayListItems": choices(["Off", "On"])}


def splitter(quarne_id):
    acd = _routing_acd(quarne_id, "ACD_SplitData", [
        _continuous("BalanceA", "balanceA", 0, 1),
        _continuous("BalanceB", "balanceB", 0, 1),
        {"name": "EnableCrossover", "controlId": "enableXover", "controlType": "bool"},
        _continuous("LevelA", "levelA", 0, 1),
        _continuous("LevelB", "levelB", 0, 1),
        _continuous("CrossoverFrequency", "xoverFreq", 20, 15000)])
    cdd = {"quarneId": quarne_id, "info": {"comments": "", "displayNames": names("Splitter", "Splitter")},
           "ui": [_switch("enableXover", "Xover"),
                  _knob("levelA", "Level A"),
                  _knob("balanceA", "Pan A", _pan_map()),
                  _knob("xoverFreq", "Freq",
                        {"min": 20, "max": 15000, "step": 1, "taper": "t50", "units": "Hz", "precision": 0}),
                  _knob("levelB", "Level B"),
                  _knob("balanceB", "Pan B", _pan_map())]}
    return FixedUnit(acd, cdd)


def mixer(quarne_id):
    acd = _routing_acd(quarne_id, "ACD_MixData", [
        _continuous(name, name[0].lower() + name[1:], 0, 1)
        for name in ("ToneA", "ToneB", "PanA", "PanB", "LevelA", "LevelB", "MainLevel")])
    cdd = json.loads(MIX1_CDD)
    cdd["quarneId"] = quarne_id
    return FixedUnit(acd, cdd)


def effects_loop(quarne_id, title, short):
    acd = json.loads(FX_LOOP3_ACD)
    acd["QuarneId"] = quarne_id
    acd["info"]["algoName"] = quarne_id
    cdd = {"quarneId": quarne_id, "info": {"comments": "", "displayNames": names(title, short)},
           "ui": [_switch("bypass", "Bypass"), _switch("trails", "Spillover")]}
    return FixedUnit(acd, cdd)


def units():
    built = [splitter("split1"), splitter("split2"), splitter("split3"),
             mixer("mix1"), mixer("mix2"), mixer("mix3"),
             effects_loop("ACD_FxLoop3", "FX Loop 3", "FX Loop 3"),
             effects_loop("ACD_FxLoop4", "FX Loop 4", "FX Loop 4"),
             effects_loop("ACD_FxLoop3_4", "FX Loop 3+4 Stereo", "FX Loop 3+4")]
    for unit in built:
        unit.listed = False
        unit.has_class = unit.quarne_id.startswith("ACD_FxLoop")
    return built
