// SPDX-License-Identifier: GPL-3.0-or-later
// Saving texts as files and reading files the user picks, without a network.

// Offers `bytes` (a string or byte arrays) as a download named `name`.
export function download(name, parts, type = "text/plain;charset=utf-8") {
  const url = URL.createObjectURL(new Blob(Array.isArray(parts) ? parts : [parts], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// What the file holds: { text } (a byte-order mark is dropped), or { problem }
// saying why nothing can be taken from it: it could not be read (it was
// moved or changed after it was chosen, say), or it is not valid UTF-8.
export async function readUtf8(file) {
  let bytes;
  try {
    bytes = await file.arrayBuffer();
  } catch {
    return { problem: `${file.name} could not be read; nothing was imported.` };
  }
  try {
    return { text: new TextDecoder("utf-8", { fatal: true }).decode(bytes) };
  } catch {
    return { problem: `${file.name} is not a UTF-8 text file; nothing was imported.` };
  }
}

// Calls `handle` with the file picked in `input` and what readUtf8 makes of
// it; the input is emptied, so the same file can be picked again.
export function whenFileChosen(input, handle) {
  input.addEventListener("change", async () => {
    const file = input.files[0];
    input.value = "";
    if (file) handle(file, await readUtf8(file));
  });
}
