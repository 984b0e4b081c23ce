// SPDX-License-Identifier: GPL-3.0-or-later
// On a touch screen, whose keyboard hands over whole words rather than keys,
// a row of suggestions for the Latin word before the caret sits just above
// the on-screen keyboard; a tap puts the word in its place, with a space.

const LATIN_WORD = /[!-~]+$/u;

export class PhoneRow {
  constructor({ row, textArea, session }) {
    Object.assign(this, { row, textArea, session });
    this.touch = matchMedia("(pointer: coarse)");
    this.word = null; // { start, end } of the word the row is for
    // A tap keeps the focus, and with it the on-screen keyboard, in the area.
    row.addEventListener("pointerdown", (event) => event.preventDefault());
    row.addEventListener("click", (event) => {
      const button = event.target.closest("button");
      if (button) this.take(button.textContent);
    });
    textArea.addEventListener("input", () => this.update());
    textArea.addEventListener("blur", () => this.hide());
    document.addEventListener("selectionchange", () => {
      if (document.activeElement === textArea) this.update();
    });
    window.visualViewport?.addEventListener("resize", () => this.placeAboveKeyboard());
    window.visualViewport?.addEventListener("scroll", () => this.placeAboveKeyboard());
  }

  update() {
    const area = this.textArea;
    const caret = area.selectionStart;
    const match = this.touch.matches && caret === area.selectionEnd && this.session.nepaliOn()
      ? LATIN_WORD.exec(area.value.slice(0, caret))
      : null;
    const texts = match ? this.session.suggestWord(match[0]) : [];
    if (texts.length === 0) return this.hide();
    this.word = { start: caret - match[0].length, end: caret };
    this.row.replaceChildren(
      ...texts.map((text) => {
        const button = document.createElement("button");
        button.type = "button";
        button.lang = "ne";
        button.textContent = text;
        return button;
      }),
    );
    this.row.hidden = false;
    this.placeAboveKeyboard();
  }

  // The on-screen keyboard covers the bottom of the layout viewport: the row
  // goes at the bottom of what is still visible.
  placeAboveKeyboard() {
    const view = window.visualViewport;
    const covered = view ? Math.max(0, window.innerHeight - view.height - view.offsetTop) : 0;
    this.row.style.bottom = `${covered}px`;
  }

  take(text) {
    if (!this.word) return;
    const area = this.textArea;
    area.focus();
    area.setSelectionRange(this.word.start, this.word.end);
    if (!document.execCommand("insertText", false, `${text} `))
      area.setRangeText(`${text} `, this.word.start, this.word.end, "end");
    this.hide();
  }

  hide() {
    this.word = null;
    this.row.hidden = true;
  }
}
