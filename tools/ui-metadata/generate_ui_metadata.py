#!/usr/bin/env python3
"""Build the UI extender document (the per-unit panels, knob layouts and labels) from the unit catalogue.

Every unit model of the catalogue gets a record. A unit with a hand-made record keeps it as it is; every other
unit gets a record derived from its control definition: one control entry per control the editor shows,
in the order the definition lists them, each drawn with the widget its display type calls for. The records
name generic artwork (one set per kind of panel), which this script draws as well, so that no unit falls
back to the placeholder drawing.

    generate_ui_metadata.py --definitions <Acds folder> --handmade <hand-made records> --out <folder>

writes into <folder>:
    metadata/PLOV_extender.json   the complete document (also usable as an "--extender" file)
    artwork/*.svg                 the generic unit images
    zq_signal_chain.qrc           the resource collection of both, under the prefix /vexaapp-assets
"""

import argparse
import glob
import json
import os
import sys

sys.dont_write_bytecode = True

PLACEHOLDER_ID = "ACD_PlaceholderBlock"
DOCUMENT_NAME = "metadata/PLOV_extender.json"
RESOURCE_PREFIX = "/vexaapp-assets"

# The footswitch is drawn by the panel itself, not in the parameter area.
BYPASS_ID = "bypass"

# The units whose panel is the parametric EQ editor (the node model draws their curve instead of a panel).
PARAMETRIC_EQ_UNITS = {"ACD_HighPass", "ACD_LowPass", "ACD_HighLowPass", "ACD_NotchFilter", "ACD_FiveBandParamEQ"}

CABINET_IDS = {"cabsimid", "cab2simid"}
MIC_IDS = {"mic", "micposition", "micdistance", "micaxis", "miccab2", "micpositioncab2", "micdistancecab2",
           "micaxiscab2"}
IR_PICKER_IDS = {"sicid", "file"}
# Controls that the chain's own editors show (level and gate of an amp, the cabinet pair's settings): they
# are listed, but do not take a place in the panel's knob grid.
AMP_COMMON_IDS = {"outputLevel", "gatePreset"}
CABINET_SETTING_IDS = {"lpf", "hpf", "pancab1", "lpfcab2", "hpfcab2", "pancab2", "dualcabblend", "cabsim2enabled"}


# --- Artwork ---------------------------------------------------------------------------------------------

class Art:
    """One generic look: the small image in the chain, the panel, and where the panel's furniture sits."""

    def __init__(self, name, colour, panel_size, params, indicator=None, footswitch=None, knob="knob_pedal_black",
                 legend="clock_dots_black_sm", label=None):
        self.name = name
        self.colour = colour
        self.panel_size = panel_size
        self.params = params
        self.indicator = indicator
        self.footswitch = footswitch
        self.knob = knob
        self.legend = legend
        self.label = label

    @property
    def static(self):
        return "generic_" + self.name

    @property
    def detailed(self):
        return "generic_" + self.name + "_panel"


LIGHT_LABEL = {"color": "#f0f0f0"}

ARTS = {
    "Pedal": Art("pedal", "#4a6f8a", (760, 1240), {"x": 50, "y": 40, "horizontalSpacing": 230, "verticalSpacing": 28},
                 indicator=(590, 1096), footswitch=(318, 1100)),
    "WidePedal": Art("wide_pedal", "#5b7f4a", (1000, 1240),
                     {"x": 50, "y": 40, "horizontalSpacing": 230, "verticalSpacing": 28},
                     indicator=(780, 1096), footswitch=(438, 1100)),
    "SynthPedal": Art("synth_pedal", "#6a4a8a", (1400, 1240),
                      {"x": 50, "y": 40, "horizontalSpacing": 150, "verticalSpacing": 28},
                      indicator=(1180, 1096), footswitch=(638, 1100), knob="knob_pedal_silver",
                      legend="clock_dots_white_sm", label=LIGHT_LABEL),
    "Head": Art("amp_head", "#2b2b2b", (1920, 560),
                {"x": 120, "y": 110, "horizontalSpacing": 150, "verticalSpacing": 30},
                indicator=(1710, 150), knob="knob_amp_chrome", legend="clock_numbers_0_10", label=LIGHT_LABEL),
    "Cabinet": Art("cabinet", "#3a3026", (1200, 900),
                   {"x": 60, "y": 60, "horizontalSpacing": 200, "verticalSpacing": 30},
                   knob="knob_mixer_silver", legend="clock_dots_white_sm", label=LIGHT_LABEL),
    "IR": Art("ir", "#30404a", (1400, 700), {"x": 60, "y": 60, "horizontalSpacing": 200, "verticalSpacing": 30},
              knob="knob_mixer_silver", legend="clock_dots_white_sm", label=LIGHT_LABEL),
    "EQ": Art("eq", "#707070", (760, 1240), {"x": 40, "y": 60, "horizontalSpacing": 68, "verticalSpacing": 28},
              indicator=(590, 1096), footswitch=(318, 1100)),
    "WideEQ": Art("wide_eq", "#707070", (1000, 1240),
                  {"x": 40, "y": 60, "horizontalSpacing": 84, "verticalSpacing": 28},
                  indicator=(780, 1096), footswitch=(438, 1100)),
    "ParametricEQ": Art("parametric_eq", "#25303a", (1600, 800),
                        {"x": 60, "y": 520, "horizontalSpacing": 140, "verticalSpacing": 28},
                        footswitch=(738, 680), knob="knob_eq_grey", legend="clock_dots_white_sm", label=LIGHT_LABEL),
}

# The panel style each look is shown with; cabinets have an editor of their own and borrow the head's style.
PANEL_STYLES = {"Cabinet": "Head"}


def svg(art, width, height, title):
    """A plain drawing of the look: a framed plate in the look's colour with its name."""
    radius = max(8, min(width, height) // 20)
    inset = max(4, min(width, height) // 40)
    font = max(12, min(width, height) // 10)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
        '  <rect x="0" y="0" width="%d" height="%d" rx="%d" fill="%s"/>\n'
        '  <rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" stroke="#d0d0d0" stroke-width="%d"/>\n'
        '  <text x="%d" y="%d" font-family="sans-serif" font-size="%d" fill="#e0e0e0" text-anchor="middle">%s</text>\n'
        '</svg>\n' % (width, height, width, height, width, height, radius, art.colour, inset, inset,
                      width - 2 * inset, height - 2 * inset, radius, max(2, inset // 2), width // 2,
                      height - 2 * inset - font // 2, font, title))


def artwork_files(used):
    files = {}
    for key in sorted(used):
        art = ARTS[key]
        label = art.name.replace("_", " ").upper()
        files["artwork/%s.svg" % art.static] = svg(art, 240, 240, label.split(" ")[-1])
        width, height = art.panel_size
        files["artwork/%s.svg" % art.detailed] = svg(art, width, height, label)
    return files


# --- Records ---------------------------------------------------------------------------------------------

def visible_controls(cdd):
    """The controls the editor shows, in the definition's order: every control but the bypass footswitch."""
    if cdd is None:
        return []
    return [c for c in cdd.get("ui", []) if c.get("controlId") and c["controlId"] != BYPASS_ID]


def look_of(unit_id, category, controls):
    ids = {c["controlId"] for c in controls}
    types = [c.get("displayType") for c in controls]
    if unit_id in PARAMETRIC_EQ_UNITS:
        return "ParametricEQ"
    if category == "amp":
        return "Head"
    if category == "cabsim":
        return "Cabinet"
    if ids & IR_PICKER_IDS:
        return "IR"
    sliders = sum(1 for t in types if t == "slider")
    if category == "filter" and sliders and all(t == "slider" or c["controlId"] == "level"
                                                for t, c in zip(types, controls)):
        # A graphic EQ: one slider a band and its level.
        return "WideEQ" if sliders > 7 or "Wide" in unit_id else "EQ"
    if category == "pitch" and "Synth" in unit_id:
        return "SynthPedal"
    return "WidePedal" if len(grid_controls(unit_id, controls)) > 6 else "Pedal"


def widget_of(unit_id, control):
    """The widget kind of a control: which picker, or how a plain control is drawn."""
    cid = control["controlId"]
    display = control.get("displayType")
    if display == "cab" or cid in CABINET_IDS:
        return "cabinet"
    if cid in MIC_IDS:
        return "mic"
    if cid in IR_PICKER_IDS:
        return "ir"
    if unit_id in PARAMETRIC_EQ_UNITS:
        return "eq"
    return {"knob": "knob", "slider": "slider", "2PositionToggle": "switch", "3PositionToggle": "switch3",
            "multi": "choice", "multiPositionKnob": "choice", "meter": "meter"}.get(display, "knob")


def grid_controls(unit_id, controls):
    """The controls that take a place in the panel's knob grid (sliders stand in a row of their own)."""
    grid = []
    for control in controls:
        cid = control["controlId"]
        if widget_of(unit_id, control) in ("cabinet", "mic", "ir", "slider"):
            continue
        if cid in AMP_COMMON_IDS or cid in CABINET_SETTING_IDS:
            continue
        grid.append(control)
    return grid


def control_record(art, widget):
    records = {
        "knob": {"asset": art.knob, "legend": art.legend},
        "eq": {"asset": art.knob, "legend": art.legend},
        "slider": {"asset": "slider_handle_chrome", "legend": "slider_scale_db"},
        "switch": {"asset": "switch_toggle_chrome", "legend": "legend_off_on"},
        "switch3": {"asset": "switch_three_way_chrome", "legend": "legend_three_way"},
        "choice": {"asset": "knob_chicken_black", "legend": "legend_choices"},
        "meter": {"asset": "meter_vu_needle", "legend": "meter_vu_scale"},
        "cabinet": {"asset": "picker_cabinet", "legend": "legend_cabinet"},
        "mic": {"asset": "picker_mic", "legend": "legend_mic"},
        "ir": {"asset": "picker_ir", "legend": "legend_ir"},
    }
    return dict(records[widget])


# Knob layouts by the number of places in the grid; the last one pages.
PEDAL_LAYOUTS = [(4, "oneRowOfFour"), (6, "twoRowsOfThree"), (8, "twoRowsOfFour"), (10, "twoRowsOfFive"),
                 (12, "twoRowsOfSix"), (14, "twoRowsOfSeven"), (16, "twoRowsOfEight")]
AMP_LAYOUTS = [(6, "oneRow"), (7, "oneRowOfSeven"), (14, "twoRowsOfSeven")]


def layout_for(look, count):
    if count == 0:
        return "noItems"
    if look in ("EQ", "WideEQ"):
        return "oneRowEq"
    for limit, name in (AMP_LAYOUTS if look == "Head" else PEDAL_LAYOUTS):
        if count <= limit:
            return name
    return "twoRowsOfNine"


def generated_record(unit_id, category, cdd):
    controls = visible_controls(cdd)
    look = look_of(unit_id, category, controls)
    art = ARTS[look]
    record = {}
    names = (cdd or {}).get("info", {}).get("displayNames", {})
    if names.get("name32"):
        record["displayName"] = names["name32"]
    if names.get("name8"):
        record["shortDisplayName"] = names["name8"]
    record["static"] = art.static
    record["detailed"] = art.detailed
    record["panelStyle"] = PANEL_STYLES.get(look, look)
    if art.indicator is not None:
        record["indicator"] = {"type": "indicator_LED", "x": art.indicator[0], "y": art.indicator[1]}
    if art.footswitch is not None:
        record["footswitch"] = {"type": "footswitch_straight", "x": art.footswitch[0], "y": art.footswitch[1]}
    area = dict(art.params)
    area["layout"] = layout_for(look, len(grid_controls(unit_id, controls)))
    if art.label is not None:
        area["label"] = dict(art.label)
    area["controls"] = {c["controlId"]: control_record(art, widget_of(unit_id, c)) for c in controls}
    area["order"] = [c["controlId"] for c in controls]
    record["parameters"] = area
    return record, look


# --- Input and output ------------------------------------------------------------------------------------

def fail(message):
    sys.stderr.write("generate_ui_metadata: %s\n" % message)
    sys.exit(1)


def load_json(path):
    try:
        with open(path, encoding="utf-8") as stream:
            return json.load(stream)
    except (OSError, ValueError) as error:
        fail("%s: %s" % (path, error))


def catalogue_units(definitions):
    """(unit id, category, control definition or None) of every unit definition, in ascending id order."""
    units = {}
    if definitions is None:
        return []
    for path in sorted(glob.glob(os.path.join(definitions, "*", "*.acd.json"))):
        acd = load_json(path)
        unit_id = acd.get("QuarneId")
        if not isinstance(unit_id, str) or not unit_id:
            fail("%s: no unit id" % path)
        if unit_id in units:
            fail("%s: unit %s defined twice" % (path, unit_id))
        category = acd.get("info", {}).get("algoCategory") or os.path.basename(os.path.dirname(path))
        cdd_path = path[: -len(".acd.json")] + ".cdd.json"
        cdd = load_json(cdd_path) if os.path.exists(cdd_path) else None
        units[unit_id] = (category, cdd)
    return [(unit_id, category, cdd) for unit_id, (category, cdd) in sorted(units.items(),
                                                                           key=lambda kv: kv[0].encode())]


def build_document(handmade, units):
    modules = handmade.get("modules")
    layouts = handmade.get("defaultKnobLayouts")
    if not isinstance(modules, dict) or not isinstance(modules.get(PLACEHOLDER_ID), dict):
        fail("the hand-made records need a \"modules\" object with the record %s" % PLACEHOLDER_ID)
    if not isinstance(layouts, dict):
        fail("the hand-made records need the \"defaultKnobLayouts\" object")
    document = {key: value for key, value in handmade.items() if key not in ("modules", "defaultKnobLayouts")}
    merged = dict(modules)
    looks = set()
    for unit_id, category, cdd in units:
        if unit_id in merged:
            continue
        record, look = generated_record(unit_id, category, cdd)
        layout = record["parameters"]["layout"]
        if layout not in layouts:
            fail("%s: the knob layout %s is not in \"defaultKnobLayouts\"" % (unit_id, layout))
        merged[unit_id] = record
        looks.add(look)
    document["modules"] = merged
    document["defaultKnobLayouts"] = layouts
    return document, looks


def resource_collection(files):
    lines = ["<!DOCTYPE RCC>", "<RCC version=\"1.0\">", "    <qresource prefix=\"%s\">" % RESOURCE_PREFIX,
             "        <file>%s</file>" % DOCUMENT_NAME]
    for path in sorted(files):
        if path.startswith("artwork/"):
            alias = os.path.splitext(os.path.basename(path))[0]
            lines.append("        <file alias=\"%s\">%s</file>" % (alias, path))
    lines += ["    </qresource>", "</RCC>"]
    return "\n".join(lines) + "\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as stream:
        stream.write(text)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--definitions", help="the catalogue's Acds folder (absent: hand-made records only)")
    parser.add_argument("--handmade", required=True, help="the hand-made records")
    parser.add_argument("--out", required=True, help="the folder to write into")
    args = parser.parse_args()

    definitions = args.definitions if args.definitions else None
    if definitions is not None and not os.path.isdir(definitions):
        fail("no definitions folder %s" % definitions)
    document, looks = build_document(load_json(args.handmade), catalogue_units(definitions))

    files = artwork_files(looks)
    files[DOCUMENT_NAME] = json.dumps(document, indent=1, ensure_ascii=False) + "\n"
    files["zq_signal_chain.qrc"] = resource_collection(files)
    for relative, text in files.items():
        write(os.path.join(args.out, relative), text)


if __name__ == "__main__":
    main()
