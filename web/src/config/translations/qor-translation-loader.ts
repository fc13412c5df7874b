import { HttpBackend, HttpClient } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { mergeDeep, TranslateLoader, TranslationObject } from '@ngx-translate/core';
import { catchError, forkJoin, map, Observable, of } from 'rxjs';

import { translationPaths } from './translation-paths';
import { TRANSLATION_SOURCE } from './translation-source';

/** Merges the namespace files and the sport override of one language; a resource that fails counts as empty. */
@Injectable()
export class QorTranslationLoader implements TranslateLoader {
  // Straight to the backend: the texts are public, so no interceptor may add the user's token.
  private readonly http = new HttpClient(inject(HttpBackend));
  private readonly source = inject(TRANSLATION_SOURCE);

  getTranslation(language: string): Observable<TranslationObject> {
    const paths = translationPaths(language, this.source.getSport(), this.source.getBuildNumber());
    return forkJoin(paths.map((path) => this.fetchTable(path))).pipe(
      map((tables) => tables.reduce<TranslationObject>((merged, table) => mergeDeep(merged, table), {})),
    );
  }

  private fetchTable(path: string): Observable<TranslationObject> {
    return this.http.get<unknown>(path).pipe(
      map((body) => {
        if (!isTable(body)) {
          throw new Error('the file is not a JSON object');
        }
        return body;
      }),
      catchError((error: unknown) => {
        console.warn(`Could not load translations from ${path}:`, error);
        return of({});
      }),
    );
  }
}

function isTable(body: unknown): body is TranslationObject {
  return typeof body === 'object' && body !== null && !Array.isArray(body);
}
