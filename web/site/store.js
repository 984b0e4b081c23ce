// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps in the browser: the six typing settings (as the
// numbers Windows stores), and the texts of learned.tsv and my-words.txt in
// the very formats of those files, so that they can be carried to and from
// Windows as they are.

const KEYS = {
  settings: "vantoli.settings",
  learned: "vantoli.learned.tsv",
  myWords: "vantoli.my-words.txt",
  wordMode: "vantoli.word-mode",
};

function read(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

// False when the browser refuses (storage full or switched off); the caller
// says so, and what is in memory still works for this visit.
function write(key, value) {
  try {
    if (value === null) localStorage.removeItem(key);
    else localStorage.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

export function loadSettings() {
  try {
    const stored = JSON.parse(read(KEYS.settings) ?? "{}");
    return stored && typeof stored === "object" ? stored : {};
  } catch {
    return {};
  }
}

export const saveSettings = (settings) => write(KEYS.settings, JSON.stringify(settings));
export const loadLearned = () => read(KEYS.learned) ?? "";
export const loadMyWords = () => read(KEYS.myWords) ?? "";
export const saveMyWords = (text) => write(KEYS.myWords, text);
export const forgetLearned = () => write(KEYS.learned, null);
export const loadWordMode = () => read(KEYS.wordMode) === "1";
export const saveWordMode = (on) => write(KEYS.wordMode, on ? "1" : null);

// Appends whole lines, read and written in one go: another tab of the page
// appends between two of these at worst, never inside one.
export function appendLearned(lines) {
  let text = loadLearned();
  if (text !== "" && !text.endsWith("\n")) text += "\n";
  return write(KEYS.learned, text + lines);
}

// Calls `learned` or `myWords` back when another tab changed that text (both
// when it cleared the page's storage).
export function onOtherTabChange({ learned, myWords }) {
  window.addEventListener("storage", (event) => {
    if (event.key === null || event.key === KEYS.learned) learned();
    if (event.key === null || event.key === KEYS.myWords) myWords();
  });
}
