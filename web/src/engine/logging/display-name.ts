const displayNameWidth = 20;

/** The class name in square brackets, padded with blanks to 22 characters; a name over 20 is cut to 19 and ".". */
export function toDisplayName(name: string): string {
    const shown = name.length > displayNameWidth ? name.slice(0, displayNameWidth - 1) + '.' : name;
    return `[${shown}]` + ' '.repeat(displayNameWidth - shown.length);
}
