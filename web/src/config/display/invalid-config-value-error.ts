/** A configuration document holds a value of the wrong kind; `path` names the first such value. */
export class InvalidConfigValueError extends Error {
  override readonly name = 'InvalidConfigValueError';

  constructor(readonly path: string) {
    super(`Invalid value in config: ${path}`);
  }
}
