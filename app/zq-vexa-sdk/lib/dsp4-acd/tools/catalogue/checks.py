"""Checks run before anything is written: each definition reads, and each control definition fits its unit
definition. The build's data test checks the written documents again, with the catalogue's figures."""

FRAMEWORK_IDS = {"bypass", "bypassType", "clipState", "muteInput", "muteOutput", "outputLevel", "gatePreset",
                 "cabsimid", "cabsim2enabled", "cab2simid", "mic", "miccab2", "micposition", "micpositioncab2",
                 "micdistance", "micdistancecab2", "micaxis", "micaxiscab2", "hpf", "hpfcab2", "lpf", "lpfcab2",
                 "pancab1", "pancab2", "dualcabblend", "tapTime"}
# Controls that a later revision of a unit added without changing its unit definition.
CONTROLS_WITHOUT_PARAMETER = {("ACD_LoFi", "bits"), ("ACD_LoFi", "samplerate"), ("ACD_LoFi", "lowpass"),
                              ("ACD_LoFi", "noise")}
LIST_TYPES = {"multi", "multiPositionKnob", "2PositionToggle", "3PositionToggle"}


def _check_parameters(quarne_id, acd, problems):
    seen = set()
    for p in acd["parameters"]:
        cid = p["controlId"]
        if cid in seen:
            problems.append("%s: parameter %s twice" % (quarne_id, cid))
        seen.add(cid)
        kind = p["controlType"]
        ranged = "min" in p or "max" in p
        if (kind in ("continuous", "discrete")) != ranged:
            problems.append("%s.%s: a range belongs to numeric parameters only" % (quarne_id, cid))
        if ranged and not p["min"] <= p["max"]:
            problems.append("%s.%s: empty range" % (quarne_id, cid))
        if (kind == "list") != ("listItems" in p):
            problems.append("%s.%s: list items belong to list parameters only" % (quarne_id, cid))
        if kind == "list" and len(set(p["listItems"])) != len(p["listItems"]):
            problems.append("%s.%s: repeated list item" % (quarne_id, cid))
    return {p["controlId"]: p for p in acd["parameters"]}


def _check_controls(quarne_id, cdd, params, problems):
    shown = set()
    for element in cdd["ui"]:
        cid = element["controlId"]
        if cid in shown:
            problems.append("%s: control %s twice" % (quarne_id, cid))
        shown.add(cid)
        param = params.get(cid)
        if param is None:
            if (quarne_id, cid) not in CONTROLS_WITHOUT_PARAMETER:
                problems.append("%s: control %s has no parameter" % (quarne_id, cid))
            continue
        choices = element.get("displayListItems", [])
        mapping = element.get("acdListMap")
        if mapping is not None and len(mapping) != len(choices):
            problems.append("%s.%s: one wire index per choice" % (quarne_id, cid))
        if element["displayType"] in LIST_TYPES and choices and param["controlType"] in ("list", "discrete"):
            indices = mapping if mapping is not None else list(range(len(choices)))
            if param["controlType"] == "list":
                valid = all(0 <= i < len(param["listItems"]) for i in indices)
            else:
                valid = all(param["min"] <= i <= param["max"] for i in indices)
            if not valid:
                problems.append("%s.%s: a choice stands for no wire value" % (quarne_id, cid))
    for cid, p in params.items():
        if cid not in FRAMEWORK_IDS and cid not in shown:
            problems.append("%s: parameter %s has no control" % (quarne_id, cid))


def run(units, budget_doc):
    problems = []
    ids = set()
    for unit in units:
        acd = unit.acd()
        if acd["QuarneId"] != unit.quarne_id or unit.quarne_id in ids:
            problems.append("%s: id repeated or mismatched" % unit.quarne_id)
        ids.add(unit.quarne_id)
        params = _check_parameters(unit.quarne_id, acd, problems)
        if unit.has_cdd:
            cdd = unit.cdd()
            if cdd is None or cdd["quarneId"] != unit.quarne_id:
                problems.append("%s: control definition missing or mismatched" % unit.quarne_id)
            else:
                _check_controls(unit.quarne_id, cdd, params, problems)
    rows = [r["quarneId"] for r in budget_doc["modules"]]
    if len(rows) != len(set(rows)):
        problems.append("budget: a unit has two rows")
    return problems
