// SPDX-License-Identifier: GPL-3.0-or-later
// Learned picks and my words: kept in the browser as the texts of
// learned.tsv and my-words.txt, exported and imported as those files, read
// again when another tab of the page changes them.

import { download, whenFileChosen } from "./files.js";
import { $, say } from "./page.js";
import * as store from "./store.js";

// The text with each lone UTF-16 surrogate made U+FFFD, as the settings
// programs convert an editor's text: passed on as it is, a lone one would
// take the character after it along into one broken character.
const wellFormed = (text) =>
  text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD");

export class WordFiles {
  constructor({ engine, session }) {
    Object.assign(this, { engine, session });
    this.myWords = $("vantoli-my-words");
    this.myWordsResult = $("vantoli-my-words-result");
    this.myWords.value = store.loadMyWords();
    this.loadLearned();
    this.loadMyWords();
    store.onOtherTabChange({ learned: () => this.loadLearned(), myWords: () => this.loadMyWords() });

    $("vantoli-forget").addEventListener("click", () => this.forget());
    $("vantoli-learned-export").addEventListener("click", () => download("learned.tsv", store.loadLearned()));
    whenFileChosen($("vantoli-learned-import"), (file, read) => this.importLearned(file, read));
    $("vantoli-my-words-save").addEventListener("click", () => this.saveMyWords());
    $("vantoli-my-words-export").addEventListener("click", () => download("my-words.txt", store.loadMyWords()));
    whenFileChosen($("vantoli-my-words-import"), (file, { text, problem }) => {
      if (problem) {
        this.myWordsResult.textContent = problem;
        return;
      }
      this.myWords.value = text;
      this.saveMyWords();
    });
  }

  loadLearned() {
    this.showLearnedCount(this.session.loadLearned(wellFormed(store.loadLearned())));
  }

  loadMyWords() {
    this.session.loadMyWords(wellFormed(store.loadMyWords()));
  }

  // A pick the session learned and tried to store; the count is of what is stored.
  learned(step) {
    if (step.learned) this.showLearnedCount(step.learnedCount);
    else say("The browser's storage is full: this pick is kept until the page closes.");
  }

  showLearnedCount(n) {
    $("vantoli-learned-count").textContent = this.engine.learnedCountText(n);
    $("vantoli-forget").disabled = n === 0;
  }

  forget() {
    const question =
      "Forget the words you picked from the suggestion list?\n\nSuggestions go back to their usual order. " +
      "Your picks are only stored in this browser, and this deletes them.";
    if (!confirm(question)) return;
    store.forgetLearned();
    this.loadLearned();
  }

  importLearned(file, { text, problem }) {
    if (problem) return say(problem);
    // Only the lines that loading takes are stored. Lines read later win, so
    // the imported picks replace the page's own for the same spellings and
    // the rest of both are kept.
    const lines = this.engine.learnedLinesToKeep(text);
    if (lines === "") return say(`${file.name} holds no learned words; nothing was imported.`);
    if (!store.appendLearned(lines)) return say("The browser's storage is full; nothing was imported.");
    this.loadLearned();
    say(`Imported ${file.name}.`);
  }

  saveMyWords() {
    const text = wellFormed(this.myWords.value).replaceAll("\r\n", "\n");
    if (!store.saveMyWords(text)) {
      this.myWordsResult.textContent = "Could not save. Try again.";
      return;
    }
    this.session.loadMyWords(text);
    this.myWordsResult.textContent = this.engine.myWordsSavedText(text);
  }
}
