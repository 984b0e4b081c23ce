// SPDX-License-Identifier: GPL-3.0-or-later
// The text area and the engine between the keyboard and it. The word being
// typed (the composition) lives in the text area itself, between two offsets,
// and is shown underlined by a copy of the text drawn behind the transparent
// area. Only that stretch is ever rewritten: text typed or pasted elsewhere is
// left alone.

import { engineKey, isSwitchKey } from "./keys.js";

// Enough of the text before the caret for the word before and its kind.
const TEXT_BEFORE = 64;

export class TypingArea {
  constructor({ engine, session, textArea, mirror, candidates, onLearned, onSwitch, onChange }) {
    Object.assign(this, { engine, session, textArea, mirror, candidates, onLearned, onSwitch, onChange });
    this.wordMode = false;
    this.composition = null; // { start, end } while a word is being typed
    this.applying = false; // true while the page itself edits the area
    this.sawPhoneKeyboard = false;
    this.mirrorPrefix = null; // the text the copy's paragraphs before the word hold

    textArea.addEventListener("keydown", (e) => this.onKeyDown(e));
    textArea.addEventListener("input", (e) => this.onInput(e));
    textArea.addEventListener("scroll", () => this.syncScroll());
    // What was committed before is no longer known to be before the caret
    // once the area loses the focus or the caret moves.
    textArea.addEventListener("blur", () => {
      this.commitPending();
      this.session.forgetTextBefore();
    });
    textArea.addEventListener("mousedown", () => this.session.forgetTextBefore());
    // A click or a key outside the engine's view that moves the caret away
    // from the word ends it where it stands.
    document.addEventListener("selectionchange", () => {
      if (this.applying || !this.composition || document.activeElement !== textArea) return;
      const { selectionStart, selectionEnd } = textArea;
      if (selectionStart !== this.composition.end || selectionEnd !== this.composition.end) {
        this.commitPending();
        this.session.forgetTextBefore();
      }
    });
    new ResizeObserver(() => this.render()).observe(textArea);
  }

  // The session holds the settings; the word being typed ends as it stands.
  settingsChanged() {
    this.commitPending();
  }

  onKeyDown(event) {
    // The browser's own input method or a phone keyboard is composing. A
    // phone's keyboard sends whole words, so Space converts the word before it.
    if (event.isComposing || event.keyCode === 229) {
      this.sawPhoneKeyboard = matchMedia("(pointer: coarse)").matches;
      return;
    }
    if (isSwitchKey(event)) {
      event.preventDefault();
      this.switchLanguage();
      return;
    }
    const key = engineKey(event, this.engine.usKey);
    if (!key) {
      this.commitPending();
      return;
    }
    // English with nothing being typed: the browser types the key itself.
    if (!this.composition && !this.session.nepaliOn()) return;
    const args = [key.virtualKey, key.modifiers];
    if (!this.composition && !this.session.wantsKey(...args)) return;
    if (!this.composition) this.session.setTextBefore(this.textBefore());
    const step = this.session.key(...args);
    this.apply(step, event);
  }

  // The text before the word that starts (what is typed replaces a
  // selection), its last characters: it reorders the near candidates.
  textBefore() {
    const caret = this.textArea.selectionStart;
    let start = Math.max(0, caret - TEXT_BEFORE);
    // Not half of a character written as two UTF-16 units.
    const unit = this.textArea.value.charCodeAt(start);
    if (unit >= 0xdc00 && unit <= 0xdfff) start += 1;
    return this.textArea.value.slice(start, caret);
  }

  // A key held while the engine was loading, typed now as it would have been
  // then; what the browser would have done with a key the engine leaves
  // alone is done here, since this key has no default action any more.
  replay({ key, code, shiftKey, capsLock }) {
    let prevented = false;
    const event = {
      key, code, shiftKey, ctrlKey: false, altKey: false, metaKey: false, isComposing: false, keyCode: 0,
      getModifierState: (name) => name === "CapsLock" && capsLock,
      preventDefault: () => (prevented = true),
    };
    this.onKeyDown(event);
    if (prevented) return;
    const area = this.textArea;
    const text = key === "Enter" ? "\n" : key.length === 1 ? key : null;
    if (text === null) return;
    area.focus();
    this.applying = true;
    try {
      if (!document.execCommand("insertText", false, text))
        area.setRangeText(text, area.selectionStart, area.selectionEnd, "end");
    } finally {
      this.applying = false;
    }
    this.render();
    this.onChange();
  }

  switchLanguage() {
    const change = this.session.switchLanguage();
    if (this.composition) {
      this.apply(change.ended);
      this.composition = null;
      this.candidates.hide();
    }
    this.onSwitch(change.nepaliOn);
  }

  // Carries out what the engine decided for a key, a click or a forced commit.
  apply(step, event = null) {
    if (step.kind === "pass") return;
    if (step.kind === "update") {
      event?.preventDefault();
      this.replaceWord(step.text, false);
    } else {
      if (step.eaten) event?.preventDefault();
      this.replaceWord(step.text, true);
      this.composition = null;
      if (step.learned !== null) this.onLearned(step);
    }
    this.render();
    this.onChange();
  }

  // Redraws the marked copy and the suggestion list. Every change to the page
  // comes before the one look at the layout, so a key costs one layout.
  render() {
    this.drawMirror();
    const state = this.composition ? this.session.state() : null;
    if (state && state.candidates.length > 1) this.candidates.fill(state);
    else this.candidates.hide();
    this.syncScroll();
    if (!this.candidates.box.hidden) {
      const anchor = this.anchor();
      if (anchor) this.candidates.place(anchor);
    }
  }

  // The copy is shorter than the text, so it is moved rather than scrolled.
  syncScroll() {
    if (this.mirrorPrefix !== null) this.mirror.style.transform = `translateY(${-this.textArea.scrollTop}px)`;
  }

  // Puts `text` in place of the word being typed (or at the caret) and keeps
  // it as the word. While the word changes it is rewritten directly (the
  // browser's editing commands cost a layout each); the committed word goes
  // in through them, so that Undo takes back one whole word.
  replaceWord(text, committed) {
    const area = this.textArea;
    const start = this.composition ? this.composition.start : area.selectionStart;
    const end = this.composition ? this.composition.end : area.selectionEnd;
    this.applying = true;
    try {
      if (committed && text !== "") {
        if (start !== end && this.composition) area.setRangeText("", start, end, "start");
        else area.setSelectionRange(start, end);
        if (!document.execCommand("insertText", false, text)) area.setRangeText(text, start, area.selectionEnd, "end");
      } else {
        area.setRangeText(text, start, end, "end");
      }
      const caret = start + text.length;
      area.setSelectionRange(caret, caret);
      this.composition = { start, end: caret };
    } finally {
      this.applying = false;
    }
  }

  onInput(event) {
    if (this.applying) return;
    // Something else changed the text (a drop, the browser's spelling fix): the
    // word's offsets mean nothing now, so it ends as it stands.
    if (this.composition) {
      this.session.dropPending();
      this.composition = null;
      this.candidates.hide();
    }
    const touch = this.sawPhoneKeyboard || matchMedia("(pointer: coarse)").matches;
    if (event.inputType === "insertText" && event.data === " " && this.session.nepaliOn() && (this.wordMode || touch)) {
      this.convertWordBeforeCaret();
    }
    this.render();
    this.onChange();
  }

  // For keyboards that send words instead of keys (phones): the letters before
  // the space just typed become what Space would have made of them.
  convertWordBeforeCaret() {
    const area = this.textArea;
    const caret = area.selectionStart;
    if (caret !== area.selectionEnd || caret < 1) return;
    const before = area.value.slice(0, caret - 1);
    const match = /[!-~]+$/u.exec(before);
    if (!match) return;
    const start = caret - 1 - match[0].length;
    const converted = this.session.convertWord(match[0]);
    if (converted === match[0]) return;
    this.applying = true;
    try {
      area.setSelectionRange(start, caret - 1);
      if (!document.execCommand("insertText", false, converted))
        area.setRangeText(converted, start, caret - 1, "end");
      const after = start + converted.length + 1;
      area.setSelectionRange(after, after);
    } finally {
      this.applying = false;
    }
  }

  commitPending() {
    if (!this.composition) return;
    this.apply(this.session.commitPending());
    this.composition = null;
    this.candidates.hide();
  }

  pick(index) {
    if (!this.composition) return;
    this.apply(this.session.choose(index));
    this.textArea.focus();
  }

  // The rectangle of the word being typed, or of the caret when there is
  // none, relative to the typing area.
  anchor() {
    if (!this.composition) {
      const caret = this.textArea.selectionEnd;
      this.drawMirror({ start: caret, end: caret });
      this.syncScroll();
    }
    const mark = this.mirror.querySelector("mark");
    if (!mark) return null;
    const areaRect = this.textArea.parentElement.getBoundingClientRect();
    const rects = mark.getClientRects();
    const r = rects.length ? rects[rects.length - 1] : mark.getBoundingClientRect();
    const anchor = { left: r.left - areaRect.left, top: r.top - areaRect.top, bottom: r.bottom - areaRect.top };
    if (!this.composition) this.drawMirror();
    return anchor;
  }

  // The copy behind the area, drawn only while there is a word to mark: the
  // paragraphs before the word's own, one block each, so that a key lays out
  // only the word's paragraph however long the text is; then that paragraph
  // with the word marked.
  drawMirror(c = this.composition) {
    if (!c) {
      if (this.mirrorPrefix !== null) this.mirror.replaceChildren();
      this.mirrorPrefix = null;
      return;
    }
    const text = this.textArea.value;
    const lineStart = text.lastIndexOf("\n", c.start - 1) + 1;
    let lineEnd = text.indexOf("\n", c.end);
    if (lineEnd < 0) lineEnd = text.length;
    const prefix = text.slice(0, lineStart);
    if (prefix !== this.mirrorPrefix) {
      this.mirrorPrefix = prefix;
      this.mirrorBefore = document.createElement("div");
      // An empty paragraph is one empty line.
      for (const paragraph of prefix.split("\n").slice(0, -1)) {
        const block = document.createElement("div");
        block.textContent = paragraph || "\u200b";
        this.mirrorBefore.append(block);
      }
      this.mirrorLine = document.createElement("div");
      this.mirror.replaceChildren(this.mirrorBefore, this.mirrorLine);
    }
    const mark = document.createElement("mark");
    mark.textContent = text.slice(c.start, c.end);
    this.mirrorLine.replaceChildren(text.slice(lineStart, c.start), mark, text.slice(c.end, lineEnd));
  }

  // Empties the area in a way that Undo brings back.
  clear() {
    this.commitPending();
    const area = this.textArea;
    area.focus();
    this.applying = true;
    try {
      area.select();
      if (!document.execCommand("delete", false)) area.value = "";
    } finally {
      this.applying = false;
    }
    this.render();
    this.onChange();
  }
}
