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
// learned.tsv is the stored text followed by the picks appended since, each a
// record of its own (see appendLearned), in the order they were made.
export function loadLearned() {
  let text = read(KEYS.learned) ?? "";
  for (const key of pickKeys()) {
    if (text !== "" && !text.endsWith("\n")) text += "\n";
    text += read(key) ?? "";
  }
  return text;
}
export const loadMyWords = () => read(KEYS.myWords) ?? "";
export const saveMyWords = (text) => write(KEYS.myWords, text);
export function forgetLearned() {
  for (const key of pickKeys()) write(key, null);
  return write(KEYS.learned, null);
}
export const loadWordMode = () => read(KEYS.wordMode) === "1";
export const saveWordMode = (on) => write(KEYS.wordMode, on ? "1" : null);

// Each append is a record of its own, named by when it was made and by which
// tab: two tabs learning at once never read and rewrite each other's text, so
// no pick of either is lost. The records are folded into one, by one tab at a
// time (foldLearned), at start and every so many picks.
const PICK_PREFIX = `${KEYS.learned}+`;
const tab = Math.random().toString(36).slice(2, 10);
let picks = 0;

function pickKeys() {
  const keys = [];
  try {
    for (let i = 0; i < localStorage.length; i += 1) {
      const key = localStorage.key(i);
      if (key?.startsWith(PICK_PREFIX)) keys.push(key);
    }
  } catch {
    return [];
  }
  return keys.sort();
}

const FOLD_EVERY = 64; // picks of a tab that stays open long

export function appendLearned(lines) {
  picks += 1;
  const when = Date.now().toString(36).padStart(10, "0");
  const stored = write(`${PICK_PREFIX}${when}-${tab}-${picks.toString(36).padStart(6, "0")}`, lines);
  if (picks % FOLD_EVERY === 0) foldLearned().catch(() => {});
  return stored;
}

// Puts the records this tab sees into one new record that sorts where the
// last of them did, then removes them, under a lock that every tab of the
// page takes for this. Another tab's view of the storage may lag behind this
// one's, so nothing is ever rewritten in place: a tab only removes records
// whose lines it has just stored anew, under a name of its own, and a lagging
// view makes at worst a line twice, never one lost. Without locks the records
// stay as they are.
export async function foldLearned() {
  if (!navigator.locks) return;
  await navigator.locks.request("vantoli.learned.tsv", () => {
    const keys = pickKeys();
    if (keys.length < 2) return;
    let text = "";
    for (const key of keys) {
      if (text !== "" && !text.endsWith("\n")) text += "\n";
      text += read(key) ?? "";
    }
    if (!write(`${keys[keys.length - 1]}~${tab}`, text)) return;
    for (const key of keys) write(key, null);
  });
}

// Calls `learned` or `myWords` back when another tab changed that text (both
// when it cleared the page's storage).
export function onOtherTabChange({ learned, myWords }) {
  window.addEventListener("storage", (event) => {
    if (event.key === null || event.key === KEYS.learned || event.key.startsWith(PICK_PREFIX)) learned();
    if (event.key === null || event.key === KEYS.myWords) myWords();
  });
}
