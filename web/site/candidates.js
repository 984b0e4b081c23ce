// SPDX-License-Identifier: GPL-3.0-or-later
// The suggestion list beside the word being typed: an ARIA listbox whose
// options are the engine's candidates in order, the highlighted one selected.
// It never takes the focus; a click on an option picks it.

export class CandidateList {
  constructor({ box, list, typed, footer, announce, textArea, onPick, onShow }) {
    Object.assign(this, { box, list, typed, footer, announce, textArea, onShow });
    this.shownKey = "";
    // Keeps the focus (and the word being typed) in the text area.
    box.addEventListener("mousedown", (event) => event.preventDefault());
    list.addEventListener("click", (event) => {
      const option = event.target.closest('[role="option"]');
      if (option) onPick(Number(option.dataset.index));
    });
  }

  // Fills the list from the engine's { keys, candidates, selected } (more
  // than one candidate) and shows it; place() then puts it by the word.
  fill(state) {
    const { candidates, selected } = state;
    const key = JSON.stringify(state);
    if (key !== this.shownKey) {
      this.shownKey = key;
      this.typed.textContent = state.keys;
      this.list.replaceChildren(
        ...candidates.map((c, i) => {
          const option = document.createElement("li");
          option.id = `vantoli-option-${i}`;
          option.setAttribute("role", "option");
          option.setAttribute("aria-selected", String(i === selected));
          option.dataset.index = String(i);
          const number = document.createElement("span");
          number.className = "number";
          number.setAttribute("aria-hidden", "true");
          number.textContent = String(i + 1);
          const word = document.createElement("span");
          word.className = "word";
          word.textContent = c.text;
          option.append(number, word);
          if (c.asTyped) {
            const tag = document.createElement("span");
            tag.className = "as-typed";
            tag.lang = "en";
            tag.textContent = "as typed";
            option.append(tag);
          }
          return option;
        }),
      );
      this.footer.textContent = `Space choose · 1–${candidates.length} · Esc as typed`;
      const chosen = candidates[selected];
      this.textArea.setAttribute("aria-activedescendant", `vantoli-option-${selected}`);
      this.announce.textContent = chosen
        ? `${chosen.text}${chosen.asTyped ? ", as typed" : ""}, ${selected + 1} of ${candidates.length}`
        : "";
    }
    if (this.box.hidden) this.onShow?.();
    this.box.hidden = false;
  }

  // Below the word (`anchor`, its rectangle relative to the typing area) when
  // it fits inside the area and the window, so that it never covers the
  // buttons under the area; otherwise above the word when that is on screen.
  // Never past the right edge of the window.
  place(anchor) {
    const area = this.box.offsetParent ?? this.box.parentElement;
    const areaRect = area.getBoundingClientRect();
    const width = this.box.offsetWidth;
    const height = this.box.offsetHeight;
    const gap = 4;
    let left = Math.min(anchor.left, document.documentElement.clientWidth - areaRect.left - width - gap);
    left = Math.max(left, -areaRect.left + gap);
    const below = anchor.bottom + gap;
    const above = anchor.top - height - gap;
    const roomBelow = below + height <= areaRect.height && areaRect.top + below + height <= window.innerHeight;
    const roomAbove = areaRect.top + above >= 0;
    const top = roomBelow || !roomAbove ? below : above;
    this.box.style.left = `${left}px`;
    this.box.style.top = `${top}px`;
  }

  hide() {
    if (this.box.hidden) return;
    this.box.hidden = true;
    this.shownKey = "";
    this.textArea.removeAttribute("aria-activedescendant");
  }
}
