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

// The file's text, or null when it is not valid UTF-8 (a byte-order mark is
// dropped).
export async function readUtf8(file) {
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer());
  } catch {
    return null;
  }
}

// Calls `handle` with the file picked in `input` and its text (null when it
// is not UTF-8); the input is emptied, so the same file can be picked again.
export function whenFileChosen(input, handle) {
  input.addEventListener("change", async () => {
    const file = input.files[0];
    input.value = "";
    if (file) handle(file, await readUtf8(file));
  });
}
