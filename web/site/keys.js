// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses as the engine takes them: the Windows virtual-key code of the
// key's position on a US keyboard (which is what the engine reads letters
// from, whatever layout is active) and the modifier bits.

const MOD_SHIFT = 1 << 0;
const MOD_CAPS_LOCK = 1 << 8;
const MOD_CTRL_OR_ALT = 1 << 16;

const NAMED = {
  Backspace: 0x08, Tab: 0x09, Enter: 0x0d, NumpadEnter: 0x0d,
  ShiftLeft: 0x10, ShiftRight: 0x10, ControlLeft: 0x11, ControlRight: 0x11,
  AltLeft: 0x12, AltRight: 0x12, CapsLock: 0x14, Escape: 0x1b, Space: 0x20,
  PageUp: 0x21, PageDown: 0x22, End: 0x23, Home: 0x24,
  ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28,
  Insert: 0x2d, Delete: 0x2e, MetaLeft: 0x5b, MetaRight: 0x5c, ContextMenu: 0x5d,
  NumpadMultiply: 0x6a, NumpadAdd: 0x6b, NumpadSubtract: 0x6d, NumpadDecimal: 0x6e,
  NumpadDivide: 0x6f,
  Semicolon: 0xba, Equal: 0xbb, Comma: 0xbc, Minus: 0xbd, Period: 0xbe, Slash: 0xbf,
  Backquote: 0xc0, BracketLeft: 0xdb, Backslash: 0xdc, BracketRight: 0xdd, Quote: 0xde,
};

function keyFromCode(code) {
  if (code in NAMED) return NAMED[code];
  let m = /^Key([A-Z])$/.exec(code);
  if (m) return m[1].charCodeAt(0);
  m = /^Digit([0-9])$/.exec(code);
  if (m) return 0x30 + Number(m[1]);
  m = /^Numpad([0-9])$/.exec(code);
  if (m) return 0x60 + Number(m[1]);
  m = /^F([0-9]{1,2})$/.exec(code);
  if (m && Number(m[1]) >= 1 && Number(m[1]) <= 24) return 0x6f + Number(m[1]);
  return 0;
}

// { virtualKey, modifiers } for a keydown event, or null for a key the engine
// cannot know (an input method's key, or one without a US position).
export function engineKey(event, usKey) {
  // With Num Lock off the number pad's keys move the caret instead.
  const code = event.code.startsWith("Numpad") && event.key in NAMED ? event.key : event.code;
  let virtualKey = keyFromCode(code);
  let shift = event.shiftKey;
  if (virtualKey === 0 && [...event.key].length === 1) {
    // A key the browser names only by its character (some virtual keyboards).
    const us = usKey(event.key.codePointAt(0));
    if (!us) return null;
    virtualKey = us.virtualKey;
    shift = us.shift;
  }
  if (virtualKey === 0) return null;
  let modifiers = 0;
  if (shift) modifiers |= MOD_SHIFT;
  if (event.getModifierState && event.getModifierState("CapsLock")) modifiers |= MOD_CAPS_LOCK;
  if (event.ctrlKey || event.altKey || event.metaKey) modifiers |= MOD_CTRL_OR_ALT;
  return { virtualKey, modifiers };
}

// Ctrl+G, the switch between Nepali and English.
export function isSwitchKey(event) {
  return event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey && event.code === "KeyG";
}
