/** The file name of each discipline name: other characters than letters and digits as "_", repeats numbered. */
export function sportXMLFileNames(disciplineNames: readonly string[]): string[] {
  const taken = new Set<string>();
  return disciplineNames.map((name) => {
    const base = name.replace(/[^A-Za-z0-9]/g, '_');
    let candidate = `${base}.xml`;
    // A repeated name would hide the earlier file.
    for (let count = 2; taken.has(candidate); ++count) candidate = `${base}_${count}.xml`;
    taken.add(candidate);
    return candidate;
  });
}
