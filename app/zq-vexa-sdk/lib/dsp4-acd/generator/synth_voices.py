"""The voices of the guitar synthesizer units.

Choosing a voice with a synthesizer's "preset" parameter writes the voice's values into every other parameter
of the unit (except the tap time). Each row is one parameter, by control id: the value of the "Custom" record
that a new unit starts with, then the value of each voice, numbered from 1 in the order of the unit's voice
list. A tapped rate row holds the rate in Hz, or None where the voice lets that rate follow the tempo
instead: its note-division row then names the division.
"""

# The division of a rate that does not follow the tempo.
OFF = "off"

VOICES = {
    "ACD_GuitarSynth": [
        ("mastervolume", 0.85, [0.88, 0.73, 0.9, 1, 0.7, 1, 0.75, 1, 1, 1, 0.73, 1, 1, 1, 0.9]),
        ("mix", 1, [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]),
        ("spread", 0.5, [0.7, 0.25, 0.7, 0.66, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.25, 0.7, 1]),
        ("attack", 0.75, [0.4, 0, 1, 0.25, 0.4, 0, 0, 0.25, 0.2, 0.5, 0, 0.2, 0.07, 0.25, 0.25]),
        ("lpffc", 1800, [
            2760, 4400, 10000, 10000, 100, 12000, 20000, 5000, 3800, 5000, 4500, 20000, 8200, 100, 4440
        ]),
        ("lpfq", 3.68, [2, 3, 2, 2.2, 4, 1.2, 1, 0.8, 2.4, 2.4, 2.2, 2.4, 0.1, 1.8, 1.5]),
        ("lpfenvamount", 0.85, [0.8, 1, 1, 1, 0.25, 1, 0, 0.75, 0.85, 0.85, 1, 0.85, 0.4, 1, 1]),
        ("lpfenvsensitivity", 0.8, [
            0.95, 0.95, 0.8, 0.94, 0.88, 0.8, 0.85, 0.8, 0.88, 0.92, 0.96, 0.92, 0.9, 0.9, 0.94
        ]),
        ("osc1waveform", 0, [0, 1, 0, 6, 0, 4, 5, 0, 7, 8, 1, 9, 10, 4, 0]),
        ("osc2waveform", 8, [1, 0, 0, 11, 0, 5, 1, 0, 7, 8, 1, 9, 10, 3, 1]),
        ("osc3waveform", 1, [0, 2, 1, 9, 0, 6, 11, 2, 11, 11, 1, 9, 9, 8, 2]),
        ("osc1level", 1, [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]),
        ("osc2level", 1, [1, 0.8, 1, 0.55, 1, 0.07, 0.6, 0.6, 0.05, 0.2, 0.5, 0.3, 0.77, 0.1, 1]),
        ("osc3level", 1, [1, 1, 1, 1, 1, 0, 0.25, 0.25, 0.1, 0.05, 1, 0.11, 0.25, 0, 1]),
        ("osc1pitch", -12, [0, -24, -5, -12, 0, 0, 0, 0, 0, -12, 0, -12, -24, 0, 0]),
        ("osc2pitch", 7, [0, -24, 0, 0, 0, 0, 0, 0, 12, -24, 12, -12, -12, 0, 0]),
        ("osc3pitch", -24, [0, -12, 7, -12, 0, 0, 0, 0, 0, 0, -12, 12, -24, 0, 0]),
        ("detune", 0.12, [0.25, 0, 0.25, 0.5, 0.25, 0.25, 0.2, 0.5, 0.5, 0.5, 0.5, 0.22, 0.2, 0.5, 0.22]),
        ("pitchwheel", 0.5, [0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5]),
        ("filterlfoshape", 1, [1, 1, 1, 4, 1, 1, 1, 3, 1, 1, 1, 1, 1, 3, 1]),
        ("filterlfodepth", 0.36, [0.1, 0.05, 0.03, 0.11, 0.2, 0, 0, 0.95, 0.03, 0.01, 0.25, 0, 0, 0.69, 0.25]),
        ("ratehz1", 2, [1, 2.5, 17.88, 8, 1, 8, 8, None, 8, 8, 20, 8, 8, None, 4]),
        ("pitchlfoshape", 4, [1, 1, 1, 4, 1, 0, 1, 3, 1, 1, 2, 1, 1, 1, 1]),
        ("pitchlfodepth", 0.1, [0.07, 0, 0.05, 0.05, 0, 0.05, 0.1, 0.1, 0.1, 0.1, 1, 0.07, 0.05, 0.05, 0.05]),
        ("ratehz2", 2, [0.09, 7, 6, 6, 0.09, 4, 1, None, 4, 4, 10, 8, 4, None, 6]),
        ("volumelfoshape", 1, [1, 1, 3, 4, 1, 3, 3, 1, 0, 0, 2, 0, 0, 1, 0]),
        ("volumelfodepth", 0.8, [0, 0, 0.1, 1, 0, 0.1, 0.1, 0, 0.1, 0, 0.25, 0.07, 0.07, 0, 0.07]),
        ("ratehz3", 8, [6.94, 7, 20, 18, 7, 16, 16, 7, 4, 8, 10, 8, 8, 7, 8]),
        ("synthfreeze", 0, [0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0]),
        ("synthfreezeglissando", 0, [0.4, 0.25, 0.5, 0.5, 0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.25, 0.5, 0.5]),
        ("synthfreezemode", 0, [1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1]),
        ("noteDivision1", "quarter", [
            OFF, OFF, OFF, OFF, OFF, OFF, OFF, "dottedSixteenthNote", OFF, OFF, OFF, OFF, OFF, "eighthNoteTriplet",
            OFF
        ]),
        ("noteDivision2", "quarter", [
            OFF, OFF, OFF, OFF, OFF, OFF, OFF, "dottedSixteenthNote", OFF, OFF, OFF, OFF, OFF, "eighthNoteTriplet",
            OFF
        ]),
        ("noteDivision3", "sixteenthNote", [
            OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF
        ]),
    ],
    "ACD_GuitarSynthLite": [
        ("mastervolume", 1, [0.92, 0.77, 1, 1, 0.77, 1, 0.8, 1, 1, 1, 0.77, 1, 1, 1, 1]),
        ("mix", 1, [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]),
        ("spread", 0.7, [0.7, 0.25, 0.7, 0.66, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.25, 0.7, 1]),
        ("attack", 0.34, [0.4, 0, 1, 0.25, 0.4, 0, 0, 0.25, 0.2, 0.5, 0, 0.2, 0.07, 0.25, 0.25]),
        ("lpffc", 447, [2760, 4400, 10000, 10000, 100, 12000, 20000, 5000, 3800, 5000, 4500, 20000, 8200, 100, 4440]),
        ("lpfq", 2.9, [2, 3, 2, 2.2, 4, 1.2, 1, 0.8, 2.4, 2.4, 2.2, 2.4, 0.1, 1.8, 1.5]),
        ("lpfenvamount", 0.2, [0.8, 1, 1, 1, 0.25, 1, 0, 0.75, 0.85, 0.85, 1, 0.85, 0.4, 1, 1]),
        ("lpfenvsensitivity", 0.8, [
            0.95, 0.95, 0.8, 0.94, 0.88, 0.8, 0.85, 0.8, 0.88, 0.92, 0.96, 0.92, 0.9, 0.9, 0.94
        ]),
        ("oscwaveform", 6, [0, 1, 0, 1, 0, 4, 6, 0, 7, 8, 1, 9, 10, 4, 3]),
        ("oscpitch", -12, [0, -24, 0, -12, 0, 0, 0, 0, 0, -12, -12, -12, -24, 0, 0]),
        ("pitchwheel", 0.5, [0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5]),
        ("lfodestination", 0, [0, 0, 0, 2, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0]),
        ("lfoshape", 3, [1, 1, 1, 4, 1, 1, 1, 3, 1, 1, 2, 1, 1, 3, 1]),
        ("lfodepth", 0.69, [0.1, 0.05, 0.03, 1, 0.2, 0.05, 0.1, 0.95, 0.1, 0.1, 1, 0.07, 0.05, 0.69, 0.25]),
        ("ratehz", 6, [1, 2, 18, 18, 1, 4, 1, None, 4, 4, 10, 8, 4, None, 4]),
        ("synthfreeze", 0, [0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0]),
        ("synthfreezeglissando", 0.5, [0.4, 0.25, 0.5, 0.5, 0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.25, 0.5, 0.5]),
        ("synthfreezemode", 0, [1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1]),
        ("noteDivision", "eighthNoteTriplet", [
            OFF, OFF, OFF, OFF, OFF, OFF, OFF, "dottedSixteenthNote", OFF, OFF, OFF, OFF, OFF, "eighthNoteTriplet",
            OFF
        ]),
    ],
    "ACD_QuenNitSynth": [
        ("quennit", 0, [0, 0, 0, 0, 0]),
        ("spread", 0.7, [0.73, 1, 1, 1, 1]),
        ("attack", 0.2, [0.15, 0, 0.15, 0.15, 0.72]),
        ("lpffc", 20000, [20000, 8000, 20000, 20000, 5980]),
        ("lpfq", 1.5, [1.5, 2.2, 1.5, 1.5, 2.4]),
        ("envamount", 0, [0, 1, 0, 0, 0]),
        ("envsensitivity", 0.9, [0.9, 0.9, 0.9, 0.9, 0.84]),
        ("envdestination", 0, [1, 1, 1, 1, 0]),
        ("osc1waveform", 0, [3, 1, 5, 4, 3]),
        ("osc1pitch", -12, [-12, -24, -24, -12, -12]),
        ("pitchwheel", 0.5, [0.5, 0.5, 0.5, 0.5, 0.5]),
        ("lfoshape", 1, [1, 1, 1, 1, 3]),
        ("lfodepth", 1, [1, 1, 1, 1, 0.24]),
        ("ratehz", 1, [None, None, None, None, None]),
        ("lfodestination", 0, [0, 0, 0, 0, 0]),
        ("synthfreeze", 0, [0, 0, 0, 1, 0]),
        ("synthfreezeglissando", 0.5, [0.4, 0.4, 0.4, 0.4, 0]),
        ("synthfreezemode", 1, [1, 1, 1, 1, 0]),
        ("mastervolume", 1, [1, 0.95, 1, 1, 1]),
        ("mix", 1, [1, 1, 1, 1, 1]),
        ("noteDivision", "half", ["half", "half", "half", "whole", "eighthNoteTriplet"]),
    ],
}
