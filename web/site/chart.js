// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard chart: every key of the Traditional or Preeti layout with what
// it types, unshifted and with Shift, as the engine itself types it.

// Where each row of a US keyboard starts, in keys.
const ROW_INDENT = [0, 1.5, 1.75, 2.25];

function span(className, text, lang) {
  const s = document.createElement("span");
  s.className = className;
  s.textContent = text;
  if (lang) s.lang = lang;
  return s;
}

// A key's output; the names of the invisible joiners are set smaller.
function output(className, label) {
  const s = span(className, label, "ne");
  if (/^[\x21-\x7e]{2,}$/u.test(label)) s.classList.add("name");
  return s;
}

function keyElement(key) {
  const cap = document.createElement("div");
  cap.className = "chart-key";
  cap.setAttribute("role", "listitem");
  cap.dataset.plain = key.plain;
  cap.setAttribute("aria-label", `${key.plain}: ${key.plainLabel}, Shift ${key.shifted}: ${key.shiftedLabel}`);
  cap.append(
    span("latin shifted", key.shifted),
    span("latin plain", key.plain),
    output("out shifted", key.shiftedLabel),
    output("out plain", key.plainLabel),
  );
  return cap;
}

export class LayoutChart {
  constructor({ engine, open, dialog }) {
    this.engine = engine;
    this.dialog = dialog;
    this.keys = dialog.querySelector(".chart-keys");
    this.pairs = dialog.querySelector(".chart-pairs");
    this.note = dialog.querySelector(".chart-note");
    this.choices = [...dialog.querySelectorAll("input[name='chart-layout']")];
    for (const choice of this.choices) choice.addEventListener("change", () => this.show(Number(choice.value)));
    dialog.querySelector(".chart-close").addEventListener("click", () => dialog.close());
    open.addEventListener("click", () => this.open());
  }

  // Opens on Preeti when that is the mode in use, else on Traditional.
  open() {
    const mode = document.querySelector(".settings [name='Mode']:checked");
    this.show(mode && mode.value === "2" ? 2 : 1);
    this.dialog.showModal();
  }

  show(mode) {
    for (const choice of this.choices) choice.checked = Number(choice.value) === mode;
    const chart = this.engine.layoutChart(mode);
    this.keys.replaceChildren(
      ...chart.rows.map((row, r) => {
        const line = document.createElement("div");
        line.className = "chart-row";
        line.setAttribute("role", "list");
        line.style.setProperty("--indent", String(ROW_INDENT[r] ?? 0));
        line.append(...row.map(keyElement));
        return line;
      }),
    );
    const pairs = chart.sequences.map((s) => `${[...s.keys].join(" ")} = ${s.text}`);
    this.pairs.textContent = pairs.length ? `Key pairs, one key after the other:  ${pairs.join(",  ")}` : "";
    this.pairs.hidden = pairs.length === 0;
    this.note.textContent = chart.note;
  }
}
