let lastId = 0;

/** A document-wide unique id for a field's input, so its label points at it. */
export function nextFieldId(): string {
  lastId += 1;
  return `qor-field-${lastId}`;
}
