"""Filters, equalisers and wahs."""

from common import (DB12, Param, Unit, display_map, db_knob, freq_knob, knob, multi_discrete, multi_list,
                    note_division, slider, switch, tap_time, time_knob, toggle_discrete, names)

BAND_TYPES = ["Low Cut", "Low Shelf", "Peak", "High Shelf", "High Cut"]
BAND_ORDERS = ["6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct", "36 dB/oct"]
Q_MAP = display_map(0.1, 10, 0.01, "Q", 2, "t20")


def SLOPE():
    return multi_list("Slope", ["6", "12", "18", "24"], ["6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct"])


def _unit(quarne_id, params, **kw):
    return Unit(quarne_id, "filter", params, **kw)


def _band_label(hz):
    return "%gk" % (hz / 1000) if hz >= 1000 else "%g" % hz


def _graphic(frequencies, prefix="Band", level=True):
    params = [slider("%s%d" % (prefix, n + 1), -12, 12, DB12, label=_band_label(hz) + " Hz",
                     short=_band_label(hz)) for n, hz in enumerate(frequencies)]
    if level:
        params.append(db_knob("Level", -12, 12))
    return params


def _parametric_band(n):
    return [multi_discrete("Filter%dType" % n, 0, 4, BAND_TYPES, label="Type %d" % n, short="Type %d" % n),
            freq_knob("Filter%dFrequency" % n, 20, 20000, label="Freq %d" % n, short="Freq %d" % n),
            knob("Filter%dQ" % n, 0.1, 10, Q_MAP, label="Q %d" % n, short="Q %d" % n),
            db_knob("Filter%dGainDB" % n, -12, 12, label="Gain %d" % n, short="Gain %d" % n),
            multi_discrete("Filter%dOrder" % n, 0, 4, BAND_ORDERS, label="Slope %d" % n, short="Slope %d" % n),
            switch("Filter%dBypass" % n, label="Band %d Off" % n, short="B%d Off" % n)]


def _step_filter():
    steps = [slider("Step%dFc" % n, 20, 20000, display_map(20, 20000, 1, "Hz", 0, "t20"), label="Step %d" % n,
                    short="Step %d" % n) for n in range(1, 9)]
    return ([time_knob("DelayTime", 0.02, 2, label="Step Time", short="StepTime"),
             toggle_discrete("FilterType", 0, 2, ["Low Pass", "Band Pass", "High Pass"], label="Filter Type",
                             short="Type"),
             knob("Depth"), knob("StepSmoothness", label="Step Smooth", short="Smooth"),
             multi_discrete("NumSteps", 1, 8, [str(n) for n in range(1, 9)], label="Num Steps", short="Steps",
                            kind="multiPositionKnob"),
             knob("Stereo", label="Spread", short="Spread"), knob("RandomizeOrder", label="Randomize",
                                                                  short="Random"),
             switch("RestartSequence", label="Restart Seq", short="Restart"), knob("Mix"),
             knob("SpeedGlitch", label="Glitch", short="Glitch"),
             knob("Resonance", 0.1, 20, display_map(0.1, 20, 0.1, "Q", 1))]
            + steps + [tap_time(0.02, 2), note_division()])


def _lofi():
    """Its bit-depth, rate, filter and noise controls belong to a later revision of the unit; the unit
    definition still has only the mix and the level."""
    extra = [{"controlId": "bits", "displayNames": names("Bit Depth", "Bits"), "displayType": "knob",
              "displayMap": display_map(24, 4, -1, "", 0)},
             {"controlId": "samplerate", "displayNames": names("Sample Rate", "Rate"), "displayType": "knob",
              "displayMap": display_map(1000, 44100, 100, "Hz", 0, "t5")},
             {"controlId": "lowpass", "displayNames": names("Filter", "Filter"), "displayType": "knob",
              "displayMap": display_map(500, 20000, 10, "Hz", 0, "t20")},
             {"controlId": "noise", "displayNames": names("Noise", "Noise"), "displayType": "knob"}]
    return _unit("ACD_LoFi", [knob("Mix"), db_knob("Level", -12, 12)], extra_controls=extra)


def units():
    five_band = []
    for n in range(1, 6):
        five_band += _parametric_band(n)
    five_band.append(db_knob("LevelDB", -6, 6, label="Level", short="Level"))
    return [
        _unit("ACD_FiveBandParamEQ", five_band),
        _unit("ACD_HighLowPass", [freq_knob("HighPass", 20, 2000, label="Low Cut", short="Low Cut"),
                                  freq_knob("LowPass", 1000, 20000, label="High Cut", short="High Cut"),
                                  toggle_discrete("Slope", 0, 1, ["12 dB", "24 dB"])], root="HighLowPass"),
        _unit("ACD_HighPass", [freq_knob("Frequency", 20, 2000, short="Freq"), knob("Q", 0.1, 10, Q_MAP), SLOPE()],
              root="HighLowPass"),
        _unit("ACD_LowPass", [freq_knob("Frequency", 1000, 20000, short="Freq"), knob("Q", 0.1, 10, Q_MAP), SLOPE()],
              root="HighLowPass"),
        _unit("ACD_MicroKelvIV", [db_knob("Gain", 0, 30, step=1, precision=0), db_knob("Low", -15, 15),
                                  multi_list("LowFreq", ["35", "60", "100", "220"], ["35 Hz", "60 Hz", "100 Hz",
                                                                                     "220 Hz"],
                                             label="Low Freq", short="Low Freq"),
                                  db_knob("High", -15, 15),
                                  multi_list("HighFreq", ["3k", "5k", "7k", "10k"], ["3 kHz", "5 kHz", "7 kHz",
                                                                                     "10 kHz"],
                                             label="High Freq", short="Hi Freq"),
                                  db_knob("Output", -12, 12)]),
        _unit("ACD_NotchFilter", [freq_knob("Frequency", 20, 20000, short="Freq"), knob("Q", 0.1, 10, Q_MAP),
                                  db_knob("Depth", -40, 0, step=1, precision=0), knob("Mix")]),
        _unit("ACD_PlindoH535", [db_knob("LowGain", -15, 15, label="Low", short="Low"),
                                 freq_knob("LowFreq", 30, 400, label="Low Freq", short="Low Freq"),
                                 db_knob("MidGain", -15, 15, label="Mid", short="Mid"),
                                 freq_knob("MidFreq", 200, 5000, label="Mid Freq", short="Mid Freq"),
                                 db_knob("HighGain", -15, 15, label="High", short="High"),
                                 freq_knob("HighFreq", 2500, 20000, label="High Freq", short="Hi Freq")],
              root="Plindo"),
        _unit("ACD_PlindoR847", [db_knob("LowBoost", 0, 10, label="Low Boost", short="Low Bst"),
                                 db_knob("LowAtten", -10, 0, label="Low Atten", short="Low Att"),
                                 multi_list("LowFreq", ["20", "30", "60", "100"], ["20 Hz", "30 Hz", "60 Hz",
                                                                                   "100 Hz"],
                                            label="Low Freq", short="Low Freq"),
                                 db_knob("HighBoost", 0, 10, label="High Boost", short="Hi Bst"),
                                 knob("Bandwidth", dmap=display_map(1, 10, 0.1, "", 1)),
                                 db_knob("HighAtten", -10, 0, label="High Atten", short="Hi Att")],
              root="Plindo"),
        _unit("ACD_PlindoTLM95", [db_knob("Low", -12, 12), db_knob("Mid", -12, 12),
                                  freq_knob("MidFreq", 200, 6000, label="Mid Freq", short="Mid Freq"),
                                  db_knob("High", -12, 12), db_knob("Output", -12, 12)], root="Plindo"),
        _unit("ACD_StepFilter", _step_filter(),
              tap=("time", "DelayTime", None, None, 0.02, 2, None)),
        _unit("ACD_TenBandEQStereo",
              _graphic([31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000]), root="TenBandEQ"),
        _unit("ACD_VessikYV2AutoWah", [knob("Sensitivity"), knob("Range"), knob("Resonance"),
                                       multi_list("Mode", ["lowpass", "bandpass", "highpass"],
                                                  ["Low Pass", "Band Pass", "High Pass"]),
                                       knob("Mix"), knob("Level")]),
        _unit("ACD_WendralFiveBandEq1", _graphic([100, 250, 750, 2200, 6000]), root="WendralEq"),
        _unit("ACD_WendralPEQ", [db_knob("LowGain", -12, 12, label="Low", short="Low"),
                                 db_knob("MidGain", -12, 12, label="Mid", short="Mid"),
                                 freq_knob("MidFreq", 200, 5000, label="Mid Freq", short="Mid Freq"),
                                 knob("MidQ", 0.1, 10, Q_MAP, label="Mid Q", short="Mid Q"),
                                 db_knob("HighGain", -12, 12, label="High", short="High")], root="WendralEq"),
        _unit("ACD_WendralSevenBandEq", _graphic([100, 200, 400, 800, 1600, 3200, 6400]), root="WendralEq"),
        _unit("ACD_ZqBassGraphicEQ7", _graphic([50, 120, 400, 500, 800, 4500, 10000]), root="ZqGraphicEQ7"),
        _unit("ACD_ZqGraphicEQ7Wide", _graphic([100, 200, 400, 800, 1600, 3200, 6400]), root="ZqGraphicEQ7"),
        # Without a unit class.
        _unit("ACD_EcFilter", [freq_knob("Frequency", 100, 10000, short="Freq"), knob("Resonance"),
                               knob("Envelope"), knob("Mix")]),
        _lofi(),
        _unit("ACD_TenBandEQMono", _graphic([31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000]),
              root="TenBandEQ"),
    ]
