import { TestBed } from '@angular/core/testing';
import { provideRouter, RouterOutlet } from '@angular/router';
import { By } from '@angular/platform-browser';

import { AppComponent } from './app.component';
import { appRoutes } from './app.routes';

describe('AppComponent', () => {
  it('renders the router outlet that the pages are shown in', async () => {
    TestBed.configureTestingModule({ imports: [AppComponent], providers: [provideRouter(appRoutes)] });
    const fixture = TestBed.createComponent(AppComponent);
    await fixture.whenStable();

    expect(fixture.debugElement.queryAll(By.directive(RouterOutlet)).length).toBe(1);
  });
});
