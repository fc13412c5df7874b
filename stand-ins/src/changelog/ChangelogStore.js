// The changelog the service answers, kept in the data folder; it starts with one version of ours.
import path from 'node:path';
import { JsonStateFile } from '../store/JsonStateFile.js';
import { HttpError } from '../http/HttpError.js';

const FIRST_VERSION = {
  name: '3.0.0',
  date: '2025-06-01',
  infos: 'The first release of **Brackora 3**.',
  newFeatures: [
    { descriptionMarkdown: 'Tournaments are kept on this device and synchronised with your account.', internalSummary: 'Local store and synchronisation' },
    { descriptionMarkdown: 'Twelve tournament modes, from the Swiss system to whist.', internalSummary: 'Tournament modes' },
  ],
  improvements: [],
  bugs: [],
};

// Each version needs a name; everything else is taken as sent, so tests can script odd changelogs.
export function checkChangelog(versions) {
  if (!Array.isArray(versions)) throw new HttpError(400, 'The changelog must be a list of versions, newest first');
  versions.forEach((version, index) => {
    if (version === null || typeof version !== 'object' || Array.isArray(version) || typeof version.name !== 'string' || version.name === '') {
      throw new HttpError(400, `Version ${index} must be an object with a name`);
    }
  });
}

export class ChangelogStore {
  #file;

  constructor(dataDir) {
    this.#file = new JsonStateFile(path.join(dataDir, 'changelog.json'), { versions: [FIRST_VERSION] });
  }

  load() {
    return this.#file.load((stored) => (Array.isArray(stored?.versions) ? stored : null));
  }

  get versions() {
    return this.#file.state.versions;
  }

  replace(versions) {
    checkChangelog(versions);
    return this.#file.mutate((state) => {
      state.versions = versions;
      return versions;
    });
  }
}
