/**
 * JSON text in which a value met again inside itself is written as
 * "[Circular]"; undefined when JSON has no form for the value.
 */
export function jsonTextWithoutCycles(value: unknown, indent?: number): string | undefined {
  const ancestors: object[] = [];
  return JSON.stringify(
    value,
    function (this: unknown, _key, member: unknown) {
      // The replacer runs with the holder as `this`: the path from the root ends at it.
      while (ancestors.length > 0 && ancestors.at(-1) !== this) ancestors.pop();
      if (typeof member !== 'object' || member === null) return member;
      if (ancestors.includes(member)) return '[Circular]';
      ancestors.push(member);
      return member;
    },
    indent,
  );
}

/** A copy that IndexedDB and localStorage can both hold: plain JSON values, cycles cut. */
export function toJsonValue(value: unknown): unknown {
  const text = jsonTextWithoutCycles(value);
  return text === undefined ? undefined : JSON.parse(text);
}
