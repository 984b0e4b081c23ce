// Starts the page: the engine, the typing area with its suggestion list, the
// settings, the user's word files, the converter and the offline cache.

import { CandidateList } from "./candidates.js";
import { Converter } from "./converter.js";
import { download, readUtf8 } from "./files.js";
import * as store from "./store.js";
import { TypingArea } from "./typing.js";

const $ = (id) => document.getElementById(id);
const SETTING_NAMES = ["Mode", "Scheme", "Suggestions", "SpaceAsTyped", "SuggestionCount", "Learn"];
const HINT_MILLISECONDS = 1200;

async function main() {
  const engine = await createVantoli();
  const session = new engine.Session();
  const textArea = $("vantoli-text");
  const hint = $("vantoli-hint");
  let settings = session.applySettings(store.loadSettings());

  const typing = new TypingArea({
    engine,
    session,
    textArea,
    mirror: $("vantoli-mirror"),
    candidates: new CandidateList({
      box: $("vantoli-candidates-box"),
      list: $("vantoli-candidates"),
      typed: $("vantoli-typed"),
      footer: $("vantoli-keys-help"),
      announce: $("vantoli-announce"),
      textArea,
      onPick: (index) => typing.pick(index),
      // The list takes the place of the Nepali/English hint.
      onShow: () => (hint.hidden = true),
    }),
    onLearned: (line) => {
      if (!store.appendLearned(line)) say("The browser's storage is full: this pick is kept until the page closes.");
      showLearnedCount();
    },
    onSwitch: (on) => showLanguage(on, true),
    onChange: showCount,
  });
  typing.setSettings(settings);
  typing.wordMode = store.loadWordMode();

  // Settings: the form shows the numbers in effect; any change is stored
  // and applied at once.
  const form = document.querySelector(".settings");
  function showSettings() {
    for (const name of SETTING_NAMES) {
      for (const input of form.querySelectorAll(`[name="${name}"]`)) {
        if (input.type === "checkbox") input.checked = settings[name] === 1;
        else input.checked = Number(input.value) === settings[name];
      }
    }
  }
  form.addEventListener("change", (event) => {
    const name = event.target.name;
    if (!SETTING_NAMES.includes(name)) return;
    const wanted = { ...settings, [name]: event.target.type === "checkbox" ? Number(event.target.checked) : Number(event.target.value) };
    settings = session.applySettings(wanted);
    typing.setSettings(settings);
    if (!store.saveSettings(settings)) say("The browser did not keep the settings; they last until the page closes.");
    showSettings();
  });
  showSettings();

  const wordMode = $("vantoli-word-mode");
  wordMode.checked = typing.wordMode;
  wordMode.addEventListener("change", () => {
    typing.wordMode = wordMode.checked;
    store.saveWordMode(wordMode.checked);
  });

  // Learned picks and my words, read again when another tab changes them.
  function loadWordFiles() {
    session.loadLearned(store.loadLearned());
    session.loadMyWords(store.loadMyWords());
    showLearnedCount();
  }
  function showLearnedCount() {
    const n = engine.learnedCount(store.loadLearned());
    $("vantoli-learned-count").textContent =
      n === 0 ? "Nothing learned yet." : n === 1 ? "1 word learned." : `${n} words learned.`;
    $("vantoli-forget").disabled = n === 0;
  }
  loadWordFiles();
  store.onOtherTabChange(loadWordFiles);

  $("vantoli-forget").addEventListener("click", () => {
    if (!confirm("Forget the words you picked from the suggestion list?\n\nSuggestions go back to their usual order. Your picks are only stored in this browser, and this deletes them.")) return;
    store.forgetLearned();
    loadWordFiles();
  });
  $("vantoli-learned-export").addEventListener("click", () => download("learned.tsv", store.loadLearned()));
  whenFileChosen($("vantoli-learned-import"), (file, text) => {
    if (text === null) return say(`${file.name} is not a UTF-8 text file; nothing was imported.`);
    // Lines read later win, so the imported picks replace the page's own for
    // the same spellings and the rest of both are kept.
    if (!store.appendLearned(text)) return say("The browser's storage is full; nothing was imported.");
    loadWordFiles();
    say(`Imported ${file.name}.`);
  });

  const myWords = $("vantoli-my-words");
  const myWordsResult = $("vantoli-my-words-result");
  myWords.value = store.loadMyWords();
  function saveMyWords() {
    const text = myWords.value.replaceAll("\r\n", "\n");
    if (!store.saveMyWords(text)) {
      myWordsResult.textContent = "Could not save. Try again.";
      return;
    }
    session.loadMyWords(text);
    const n = engine.myWordsCount(text);
    myWordsResult.textContent = `Saved: ${n} word${n === 1 ? "" : "s"}.`;
  }
  $("vantoli-my-words-save").addEventListener("click", saveMyWords);
  $("vantoli-my-words-export").addEventListener("click", () => download("my-words.txt", store.loadMyWords()));
  whenFileChosen($("vantoli-my-words-import"), (file, text) => {
    if (text === null) {
      myWordsResult.textContent = `${file.name} is not a UTF-8 text file; nothing was imported.`;
      return;
    }
    myWords.value = text.replaceAll("\r\n", "\n");
    saveMyWords();
  });

  // Nepali or English, shown on the switch and for a moment beside the caret.
  const switchButton = $("vantoli-switch");
  let hintTimer = 0;
  function showLanguage(on, withHint) {
    switchButton.setAttribute("aria-pressed", String(on));
    switchButton.querySelector(".badge").textContent = on ? "अ" : "A";
    $("vantoli-switch-label").textContent = on ? "नेपाली" : "English";
    if (!withHint) return;
    hint.querySelector(".badge").textContent = on ? "अ" : "A";
    hint.querySelector(".label").textContent = on ? "नेपाली" : "English";
    hint.hidden = false;
    const anchor = typing.anchor();
    if (anchor) {
      hint.style.left = `${Math.max(0, anchor.left)}px`;
      hint.style.top = `${anchor.bottom + 4}px`;
    }
    clearTimeout(hintTimer);
    hintTimer = setTimeout(() => (hint.hidden = true), HINT_MILLISECONDS);
  }
  switchButton.addEventListener("click", () => {
    typing.switchLanguage();
    textArea.focus();
  });

  $("vantoli-copy").addEventListener("click", async () => {
    typing.commitPending();
    try {
      await navigator.clipboard.writeText(textArea.value);
      say("Copied.");
    } catch {
      textArea.select();
      say(document.execCommand("copy") ? "Copied." : "Select the text and press Ctrl + C to copy.");
    }
  });
  $("vantoli-clear").addEventListener("click", () => typing.clear());

  // Counted when typing pauses: a count goes through the whole text.
  const segmenter = new Intl.Segmenter("ne", { granularity: "grapheme" });
  let countTimer = 0;
  function showCount() {
    clearTimeout(countTimer);
    countTimer = setTimeout(countNow, 300);
  }
  function countNow() {
    const text = textArea.value;
    let letters = 0;
    for (const _ of segmenter.segment(text)) letters += 1;
    const words = text.split(/\s+/u).filter(Boolean).length;
    $("vantoli-count").textContent = `${letters} character${letters === 1 ? "" : "s"} · ${words} word${words === 1 ? "" : "s"}`;
  }
  countNow();

  const converter = new Converter({
    from: $("vantoli-convert-from"),
    file: $("vantoli-convert-file"),
    input: $("vantoli-convert-input"),
    output: $("vantoli-convert-output"),
    progress: $("vantoli-convert-progress"),
    status: $("vantoli-convert-status"),
    download: $("vantoli-convert-download"),
    copy: $("vantoli-convert-copy"),
  });

  // For the tests and the measurements: the engine's own view of the area.
  window.vantoli = { typing, session };

  await Promise.all([converter.ready, registerOfflineCache()]);
  say("Ready. Works offline from now on.");
  document.documentElement.dataset.ready = "yes";
}

// Calls `handle` with the file picked in `input` and its text (null when it
// is not UTF-8); the input is emptied, so the same file can be picked again.
function whenFileChosen(input, handle) {
  input.addEventListener("change", async () => {
    const file = input.files[0];
    input.value = "";
    if (file) handle(file, await readUtf8(file));
  });
}

function say(text) {
  $("vantoli-status").textContent = text;
}

// The service worker keeps every file of the page; the page is ready once
// they are all in its cache. Browsers without one still type. A newer page
// found by the check is installed in the background and used from the next
// visit on.
async function registerOfflineCache() {
  if (!("serviceWorker" in navigator)) return;
  try {
    const registration = await navigator.serviceWorker.register("sw.js");
    await navigator.serviceWorker.ready;
    // The browser asks once per visit whether a newer page exists; waiting for
    // that answer makes it part of loading, after which nothing is fetched.
    await registration.update().catch(() => {});
  } catch {
    // Opened from a file or a host without HTTPS: typing works all the same.
  }
}

main().catch((error) => {
  say(`The page could not start: ${error}. Try reloading it.`);
});
