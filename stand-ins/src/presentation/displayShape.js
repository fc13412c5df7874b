// The display payloads the service hands out: a display's state and the main configuration.
import { HttpError } from '../http/HttpError.js';

const CONFIG_KEYS = ['_id', 'screens', 'themes', '_attachments'];
const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

export function stateProblem(state) {
  if (!isObject(state)) return 'must be an object';
  if (typeof state.screenId !== 'string' || typeof state.themeId !== 'string') return 'needs the texts screenId and themeId';
  if (!isObject(state.displayWidgetControlValues)) return 'needs the object displayWidgetControlValues';
  return null;
}

export function checkDisplayState(state, what = 'The display state') {
  const problem = stateProblem(state);
  if (problem) throw new HttpError(400, `${what} ${problem}`);
}

export function checkMainConfig(config) {
  if (!isObject(config)) throw new HttpError(400, 'The main configuration must be {displayConfig, generalConfig, state}');
  const { displayConfig, generalConfig, state } = config;
  if (!isObject(displayConfig)) throw new HttpError(400, 'displayConfig must be a display configuration');
  const missing = CONFIG_KEYS.filter((key) => !Object.hasOwn(displayConfig, key));
  if (missing.length > 0) throw new HttpError(400, `Missing properties in config: ${missing.join(', ')}`);
  if (!Array.isArray(displayConfig.screens) || !Array.isArray(displayConfig.themes) || !isObject(displayConfig._attachments)) {
    throw new HttpError(400, 'displayConfig needs the lists screens and themes and the object _attachments');
  }
  if (!isObject(generalConfig) || typeof generalConfig.resultPageUrl !== 'string') throw new HttpError(400, 'generalConfig needs the text resultPageUrl');
  checkDisplayState(state, 'state');
}
