"""Compressors, gates and volume units."""

from common import (Unit, db_knob, display_map, knob, meter, multi_list, slider, switch, time_knob)

RATIOS = ["none", "4", "8", "12", "20", "4+8", "8+12", "12+20", "4+8+12", "8+12+20", "all"]
RATIO_LABELS = ["Off", "4:1", "8:1", "12:1", "20:1", "4+8", "8+12", "12+20", "4+8+12", "8+12+20", "All"]


def _unit(quarne_id, params, root=None):
    return Unit(quarne_id, "dynamicRange", params, root=root)


def _compressor(soft_knee):
    params = [db_knob("Threshold", -60, 0, step=1, precision=0),
              knob("Ratio", 1, 20, display_map(1, 20, 0.1, "", 1, "t20")),
              time_knob("Attack", 0.0001, 0.1, taper="t20"),
              time_knob("Release", 0.01, 2, taper="t20"),
              db_knob("MakeupGain", 0, 24, label="Makeup Gain", short="Makeup")]
    if soft_knee:
        params.append(db_knob("Knee", 0, 12))
    return params + [knob("Mix")]


def units():
    return [
        _unit("ACD_ChromeGate", [db_knob("Threshold", -80, 0, step=1, precision=0),
                                 time_knob("Attack", 0.0001, 0.05, taper="t20"),
                                 time_knob("Release", 0.005, 1, taper="t20"),
                                 multi_list("Mode", ["gate", "duck", "expand"], ["Gate", "Ducker", "Expander"])]),
        _unit("ACD_CompressorSimple", _compressor(False), root="CompressorSimple"),
        _unit("ACD_CompressorSimpleSoftKnee", _compressor(True), root="CompressorSimple"),
        _unit("ACD_NoiseGate", [db_knob("Threshold", -96, 0, step=1, precision=0),
                                time_knob("Attack", 0.0001, 0.05, taper="t20"),
                                time_knob("Release", 0.005, 1, taper="t20"),
                                db_knob("Depth", -96, 0, step=1, precision=0)], root="NoiseGate"),
        _unit("ACD_NoiseGateWendral", [db_knob("Threshold", -96, 0, step=1, precision=0),
                                       time_knob("Release", 0.005, 1, taper="t20"),
                                       db_knob("Hysteresis", 0, 12, units="db")], root="NoiseGate"),
        _unit("ACD_PelloComp", [knob("Sustain"), knob("Attack"), knob("Tone"), knob("Level"), knob("Blend")]),
        _unit("ACD_SlowAttack", [time_knob("Attack", 0.01, 2), knob("Sensitivity")], root="VolumeSwell"),
        _unit("ACD_Sustain", [knob("Sustain"), knob("Tone"), knob("Level")]),
        _unit("ACD_VXQ3", [knob("Compression"), time_knob("Attack", 0.0001, 0.1, taper="t20"),
                           time_knob("Release", 0.01, 2, taper="t20"), db_knob("Output", -12, 12),
                           knob("Mix"),
                           meter("GainReduction", -20, 0, display_map(-20, 0, 0.1, "dB", 1),
                                 label="Gain Reduction", short="GR")]),
        _unit("ACD_VolumePedal", [slider("Volume", dmap=display_map(0, 100, 1, "Percent", 0, "t20")),
                                  knob("MinVolume", label="Min Volume", short="Min Vol"),
                                  knob("MaxVolume", label="Max Volume", short="Max Vol")]),
        _unit("ACD_VolumeSwell", [time_knob("SwellTime", 0.01, 2, label="Swell Time", short="Swell"),
                                  knob("Sensitivity", dmap=display_map(0, 10, 0.1, "", 1, "t25")),
                                  db_knob("Threshold", -60, 0, step=1, precision=0)],
              root="VolumeSwell"),
        _unit("ACD_ZFQ1176", [knob("Input"), knob("Output"), knob("Blend"),
                              multi_list("Ratio", RATIOS, RATIO_LABELS),
                              knob("Attack"), knob("Release"),
                              switch("MeterMode", label="Meter", short="Meter", labels=["GR", "Output"]),
                              switch("GainReductionActive", label="GR Active", short="GR On"),
                              meter("DisplayMeterValue", -20, 3, display_map(-20, 3, 0.1, "dB", 1),
                                    label="Gain Reduction", short="GR")]),
    ]
